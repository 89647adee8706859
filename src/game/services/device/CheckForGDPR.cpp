#include "game/CheckForGDPR.h"

#include "game/Analytics.h"
#include "game/GameController.h"
#include "game/IAdController.h"
#include "game/ISaveController.h"
#include "game/InfoScript.h"
#include "platform/Services.h"

namespace game {

REGISTER(CheckForGDPR);

namespace {

// Whole hours from UTC.
constexpr int kWesternmostZone = -1;
constexpr int kEasternmostZone = 3;

}  // namespace

bool CheckForGDPR::IsCountryWithinGdprTimezone() {
    const int hours = platform::Get().device.UtcOffset().Hours();
    return kWesternmostZone <= hours && hours <= kEasternmostZone;
}

bool CheckForGDPR::Consent() const {
    return preferences().HasKey(SAVE_Gdpr);
}

void CheckForGDPR::OnInitialize() {
    if (IsCountryWithinGdprTimezone() && !Consent())
        gameController->infoBox->PushGDPR();
    else
        adController().SetGDPRStatus(true);
}

void CheckForGDPR::ConsentToGDPR() {
    preferences().SetInt(SAVE_Gdpr, 1);
    preferences().Save();
    adController().SetGDPRStatus(true);
    Analytics::LogGDPRAccepted();
}

}  // namespace game
