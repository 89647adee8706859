#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/AdPlacement.h"
#include "game/base/ui/SetTextLocalized.h"
#include "game/base/ui/UIFillbar.h"

namespace game {

class BaseRewardTrack;
class ICurrencyParticleTargets;
struct AdReward;

// The bar that shows how many more videos a reward track needs before it pays. It follows the track
// only while it is shown.
class BoosterSectionReward : public GameBehaviour {
public:
    void Initialize(ICurrencyParticleTargets& parent);
    void OnInitialize() override { Setup(); }

    HUB_PARTS(adRewards);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, segmentMarker, lineToSegment, setRewardInfo, setReward, setRewardTerm, fillReward);
        FIELDS(d, resetCounterAfter, resetCounterSpeed, onGoalReached);
    }

    // Picks the track. The owning screen sets it before Initialize.
    AdPlacement placement = AdPlacement::INVALID;

private:
    using GameBehaviour::Initialize;

    void OnEnable() override;
    void OnDisable() override;
    void Setup();
    void SetAdditionalReward(const AdReward& data);
    void CreateSegmentedLine(int rvsNeeded);
    void AddListeners();
    void UpdateCounter(int counter);
    void DelayedUpdate();

    Ref<SetTextCore> segmentMarker;
    Ref<Object> lineToSegment;
    Ref<SetTextLocalized> setRewardInfo;
    Ref<SetTextCore> setReward;
    Ref<SetTextLocalized> setRewardTerm;
    Ref<UIFillbar> fillReward;
    float resetCounterAfter = 1;
    float resetCounterSpeed = 50;
    Event<> onGoalReached;

    int RVsCount = 0;
    Ref<BaseRewardTrack> reward;
    Ref<ICurrencyParticleTargets> page;
};

}  // namespace game
