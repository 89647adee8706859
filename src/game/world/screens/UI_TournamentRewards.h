#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// Shows the final rank and its chests. Closing it accepts them and starts the next tournament.
class UI_TournamentRewards : public InfoPopup {
public:
    void OpenPage() override;
    void GenerateRewards();
    void Claim();
    void Close() override;

    HUB_PARTS(stageActive, tournament, save, artSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, txtRank, txtRewardCount, lootboxIcon, noRewardIcon, confettiParticle, starsParticle);
        REQUIRED_FIELDS(d, podiumParticleL, podiumParticleR);
        OPERATIONS(d, Claim);
    }

private:
    void Accept();

    Ref<SetTextCore> txtRank, txtRewardCount;
    Ref<Image> lootboxIcon, noRewardIcon;
    Ref<ParticleSystem> confettiParticle, starsParticle, podiumParticleL, podiumParticleR;
    bool canClaim = true;
};

}  // namespace game
