#include "game/GDPRScreen.h"

#include "game/Analytics.h"
#include "game/CheckForGDPR.h"
#include "game/GameController.h"
#include "platform/Services.h"

namespace game {

REGISTER(GDPRScreen);

void GDPRScreen::OpenPage() {
    InfoPopup::OpenPage();
    Analytics::LogGDPROpened();
}

void GDPRScreen::SaveConsent() {
    gameController->checkForGDPR->ConsentToGDPR();
    Close();
}

void GDPRScreen::OpenPrivacyPage() {
    platform::Get().pages.OpenPrivacyPage();
}

}  // namespace game
