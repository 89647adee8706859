#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Shows the consent screen to players whose time zone lies around Europe, until they accept. Everywhere else
// the ad controller is told at once that consent may be assumed.
class CheckForGDPR : public GameBehaviour {
public:
    HUB_PARTS(infoBox, adService, prefs);
    static constexpr std::string_view SAVE_Gdpr = "GdprAccepted";

    static bool IsCountryWithinGdprTimezone();
    bool Consent() const;
    // The consent screen is up, or soon will be: nothing else should ask for the player's attention yet.
    bool IsAsking() const { return IsCountryWithinGdprTimezone() && !Consent(); }
    void ConsentToGDPR();

protected:
    void OnInitialize() override;
};

}  // namespace game
