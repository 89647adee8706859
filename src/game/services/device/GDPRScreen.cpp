/*
 * Passes the consent screen's actions on: accepting goes through CheckForGDPR, which stores the
 * consent and tells the ad service, and only then does the screen close.
 */
#include "game/services/device/GDPRScreen.h"

#include "game/base/BaseGameController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/CheckForGDPR.h"
#include "game/ui/screens/InfoScript.h"
#include "platform/Services.h"

namespace game {

REGISTER(GDPRScreen);

void GDPRScreen::OpenPage() {
    InfoPopup::OpenPage();
    Analytics::LogGDPROpened();
}

void GDPRScreen::SaveConsent() {
    controllers->checkForGDPR->ConsentToGDPR();
    Close();
}

void GDPRScreen::OpenPrivacyPage() {
    platform::Get().pages.OpenPrivacyPage();
    controllers->infoBox->ShowPrivacyPolicy();
}

}  // namespace game
