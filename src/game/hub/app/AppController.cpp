/*
 * Ties the app's lasting parts to whatever scene is running: the overlay canvas takes the camera
 * of each hub that attaches, and the loading screen closes when a scene has loaded. It also holds
 * references to services that register themselves, and passes session starts and ends on to
 * analytics without repeats.
 */
#include "game/hub/app/AppController.h"

#include "game/base/AppBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/hub/GameController.h"
#include "game/persistence/snapshots/SaveSlots.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/LocationFilter.h"
#include "game/services/remote/RemoteController.h"
#include "game/ui/screens/UI_LoadingScreen.h"

namespace game {

REGISTER(AppController);
REGISTER(AppControllerLoader);

void AppController::OnEnable() {
    Scenes::Loaded().AddLazyListener(this, &AppController::CloseLoadingScreen);
}

void AppController::OnGameControllerAttached() {
    overlayCanvas->camera = gameController->mainCamera;
}

void AppController::LogSessionAction(SessionAction action, StageScript* stage) {
    // The stage plays no part in the comparison. Since previousAction begins as End, the calls
    // End, Start, Start, End report one Start and one End.
    if (std::exchange(previousAction, action) != action) Analytics::LogSessionAction(action, stage);
}

void AppController::Register(RemoteController& service) {
    remoteSettings = &service;
}

void AppController::Register(SaveSlots& service) {
    saveSlots = &service;
}

void AppController::ShowLoadingScreen() {
    loadingScreen->Open();
}

void AppController::LoadingProgress(float progress) {
    loadingScreen->SetProgress(progress);
}

void AppController::CloseLoadingScreen() {
    loadingScreen->Close();
}

void AppControllerLoader::OnCreate() {
    if (delayed)
        CallAfter(0.1f, [] { BaseAppController::LoadAppController(); });
    else
        BaseAppController::LoadAppController();
}

}  // namespace game
