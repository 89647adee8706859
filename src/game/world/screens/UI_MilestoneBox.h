/*
 * Ties a box on the strip to one milestone by index, while the progress of that milestone stays
 * with the tournament controller.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"
#include "game/world/tournament/TournamentSettings.h"

namespace game {

// Declared rather than included, because UI_Leaderboard.h itself includes this header.
class TournamentController;
class UI_Leaderboard;

// One milestone on the leaderboard's strip. Once its wave is reached, a tap claims its reward.
class UI_MilestoneBox : public GameBehaviour {
public:
    // The base overload is private here, so a box cannot be initialized from outside without its
    // milestone.
    void Initialize(UI_Leaderboard& parent, int rewardWave, int milestone,
                    const TournamentSettings::WaveReward& waveReward);
    void OnShow();
    void Click();

    HUB_PARTS(cardController, infoBox, mediumCurrency, playerController, premium, tournament, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, background, icon, silhouette, onSetWave, onSetGems, wave, checkMark, mainAnimator);
        REQUIRED_FIELDS(d, gemIcon, iconBackground, silhouetteBackground, activeBackground, mediumCurrencyIcon);
        OPERATIONS(d, Click);
    }

protected:
    void OnInitialize() override;

private:
    using GameBehaviour::Initialize;

    TournamentController& Tournament() const;
    void UpdateRewardTypeVisuals();
    void UpdateInteractionVisuals();
    void GrantReward();

    Ref<Image> background, icon, silhouette;
    Ref<SetTextCore> onSetWave, onSetGems;
    Ref<Object> wave, checkMark;
    Ref<Animator> mainAnimator;
    Sprite gemIcon, iconBackground, silhouetteBackground, activeBackground, mediumCurrencyIcon;

    // Set by Initialize, which must come before OnShow or Click, as both use it unchecked.
    Ref<UI_Leaderboard> leaderboard;
    // Just the number displayed on the box. Lookups of progress go by `milestoneID`, a zero-based
    // index.
    int waveID = 0;
    int milestoneID = 0;
    TournamentSettings::WaveReward reward;
};

}  // namespace game
