/*
 * Decides at start-up whether the consent screen is needed. If so, the ad service hears nothing
 * from here until the player accepts; otherwise it is told at once.
 */
#include "game/services/device/CheckForGDPR.h"

#include "game/base/BaseGameController.h"
#include "game/base/persistence/ISaveController.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/screens/InfoScript.h"
#include "platform/Services.h"

namespace game {

REGISTER(CheckForGDPR);

namespace {

// Whole hours from UTC.
constexpr int kWesternmostZone = -1;
constexpr int kEasternmostZone = 3;

}  // namespace

bool CheckForGDPR::IsCountryWithinGdprTimezone() {
    // Both bounds are included, so an offset of 3 hours asks and 4 does not.
    const int hours = platform::Get().device.UtcOffset().Hours();
    return kWesternmostZone <= hours && hours <= kEasternmostZone;
}

bool CheckForGDPR::Consent() const {
    // The key's presence counts as consent, whatever its value, so storing 0 would not withdraw
    // it.
    return controllers->prefs->HasKey(SAVE_Gdpr);
}

void CheckForGDPR::OnInitialize() {
    if (IsAsking())
        controllers->infoBox->PushGDPR();
    else
        controllers->adService->SetGDPRStatus(true);
}

void CheckForGDPR::ConsentToGDPR() {
    controllers->prefs->SetInt(SAVE_Gdpr, 1);
    controllers->prefs->Save();
    controllers->adService->SetGDPRStatus(true);
    Analytics::LogGDPRAccepted();
}

}  // namespace game
