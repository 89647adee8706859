/*
 * Forwards the light service handles to BaseGameController's statics and the app controller,
 * looking the target up anew on each use. The dereferences need a running app, so code that may
 * run without one should test the handle first where it has a bool operator.
 */
#include "game/base/AppServices.h"

#include "game/base/BaseGameController.h"
#include "game/hub/app/AppController.h"

namespace game {

DateTime GameClock::Now() const {
    return BaseGameController::CurrentTime();
}

DateTime GameClock::DeviceNow() const {
    return BaseGameController::NotificationTimeNow();
}

// Preferences is the only kind tested for; any other value leads to the save game.
ISaveController& GameStore::operator*() const {
    return kind == Kind::Preferences ? BaseGameController::preferences() : BaseGameController::saveGame();
}

AudioController& SoundService::operator*() const {
    return BaseGameController::audioController();
}

// HasInstance must come first, since the second half dereferences the app controller.
SoundService::operator bool() const {
    return BaseAppController::HasInstance() && BaseGameController::AppController()->audioController;
}

IAdController& AdService::operator*() const {
    return BaseGameController::adController();
}

Purchaser& PurchaseService::operator*() const {
    return *BaseGameController::purchaserIAP();
}

PurchaseService::operator bool() const {
    return BaseAppController::HasInstance() && BaseGameController::purchaserIAP();
}

bool NetworkService::HasInternet() const {
    return BaseGameController::HasInternet();
}

RemoteController& RemoteService::operator*() const {
    return *BaseGameController::RemoteSettings();
}

RemoteService::operator bool() const {
    return BaseAppController::HasInstance() && BaseGameController::RemoteSettings();
}

AppController& AppService::operator*() const {
    return *BaseGameController::AppController();
}

AppService::operator bool() const {
    return BaseAppController::HasInstance();
}

}  // namespace game
