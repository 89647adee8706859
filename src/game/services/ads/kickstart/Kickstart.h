#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"
#include "game/base/identity/KickstartType.h"

namespace game {

class Advertising;
class Boosts;

// The boost offered after a lost wave, for a video or gems: what it grants, and the cool-down before the
// next offer. Advertising owns it and asks for the video.
class Kickstart : public Tracked {
    using HubOwner = Kickstart;

public:
    Kickstart(BaseGameController& hub, Advertising& videos, Boosts& boosts)
        : hub(&hub), videos(videos), boosts(boosts) {}

    bool CanPushKickstartRV() const { return Time::Now() > cooldownKickstart; }
    void AcceptKickstart(KickstartType reward2);
    void RewardKickStartByUseDiamond(KickstartType reward2);
    void DeclineKickstart();
    // What the video pays.
    void RewardKickstart();

private:
    void GrantKickstart();
    void FinishKickstart();
    void StartKickstartCooldown();
    void HandleReward(KickstartType reward);
    void RewardKickstartTowerBoost();
    void DelayKickstartMoney();
    void DelayKickstartTowers();

    // What it uses of the hub that owns it.
    HUB_PARTS(adRewards, artSettings, audio, autoMerging, cardController, economy, gameSettings, infoBox, levelManager,
              stageActive, run);

private:
    template <class Parts, class Owner>
    friend class HubReach;
    // The hub, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> Kickstart::*HubOf = &Kickstart::hub;
    Advertising& videos;
    Boosts& boosts;
    KickstartType kickstartReward2 = KickstartType::NONE;
    // The engine time before which no kick-start is offered.
    double cooldownKickstart = 0;
};

}  // namespace game
