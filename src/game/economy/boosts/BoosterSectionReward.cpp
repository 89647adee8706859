/*
 * Shows a reward track's count on a segmented bar and plays the payment when the goal is met.
 * Setup fetches the track by placement, builds the bar and starts listening; after that each
 * change arrives in UpdateCounter. Reaching the goal schedules DelayedUpdate, which lets the track
 * settle and shows its new count.
 */
#include "game/economy/boosts/BoosterSectionReward.h"

#include "game/base/BaseGameController.h"
#include "game/base/ui/ICurrencyParticleTargets.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"

namespace game {

REGISTER(BoosterSectionReward);

namespace {
constexpr int kRewardPerParticle = 20;
}

void BoosterSectionReward::Initialize(ICurrencyParticleTargets& parent) {
    // Set first, because Setup can reach UpdateCounter, which already needs the page when the goal
    // is met.
    page = &parent;
    GameBehaviour::Initialize(parent);
}

void BoosterSectionReward::Setup() {
    reward = controllers->adRewards->GetReward(placement);
    SetAdditionalReward(reward->Data());
    CreateSegmentedLine(reward->RewardGoal());
    AddListeners();
}

void BoosterSectionReward::OnEnable() {
    // Without a track there is nothing to follow yet; Setup adds the listener itself.
    if (reward && IsRunning()) AddListeners();
}

void BoosterSectionReward::OnDisable() {
    if (reward) reward->onCountIncreased.RemoveListener(this, &BoosterSectionReward::UpdateCounter);
}

void BoosterSectionReward::SetAdditionalReward(const AdReward& data) {
    setRewardInfo->SetTerm(data.termNeeded);
    setRewardInfo->SetText(data.rvsNeeded);
    setRewardTerm->SetTerm(data.termReward);
    setReward->SetText(data.reward);
}

void BoosterSectionReward::CreateSegmentedLine(int rvsNeeded) {
    while (!lineToSegment->Children().empty()) lineToSegment->Children().back()->DestroyImmediate();
    fillReward->SetTargetValue(static_cast<float>(rvsNeeded));
    segmentMarker->Hide();
    segmentMarker->showOnSet = true;

    // The markers stand between the bar's cells.
    for (int count = 1; count < rvsNeeded; ++count) {
        const Ref<SetTextCore> marker = Instantiate(segmentMarker, lineToSegment);
        // A goal of 5 gives four markers, at 0.2, 0.4, 0.6 and 0.8 of the width. A goal of 1 gives
        // none.
        const Vec2 place{static_cast<float>(count) / static_cast<float>(rvsNeeded), 0.5f};
        marker->GetObject().SetAnchors(place, place);
        marker->SetText(count);
    }
}

void BoosterSectionReward::AddListeners() {
    reward->onCountIncreased.AddLazyListener(this, &BoosterSectionReward::UpdateCounter);
    // Catches up with counts missed while hidden. The immediate fill below then replaces the
    // animation.
    UpdateCounter(reward->Count());
    fillReward->SetFillNow(static_cast<float>(RVsCount));
}

void BoosterSectionReward::UpdateCounter(int counter) {
    const auto fill = static_cast<float>(counter);
    // A lower count means the track was reset, so the bar runs back at its own speed.
    if (counter < RVsCount)
        fillReward->SetFill(fill, resetCounterSpeed);
    else
        fillReward->SetFill(fill);
    RVsCount = counter;
    if (counter < reward->RewardGoal()) return;

    const AdReward& data = reward->Data();
    // One particle stands for 20 units of the reward, so 100 sends 5.
    page->PlayCurrencyParticles(data.currencyType, setReward->GetObject().Position(), data.reward / kRewardPerParticle);
    onGoalReached.Invoke();
    // The delay leaves the full bar visible before the count is read again.
    CallAfter(resetCounterAfter, &BoosterSectionReward::DelayedUpdate);
}

void BoosterSectionReward::DelayedUpdate() {
    reward->CheckReward();
    UpdateCounter(reward->Count());
}

}  // namespace game
