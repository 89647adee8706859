/*
 * Keeps one track's count of videos in the save, under its tracking name. Initialize has to come
 * first, because loading, saving, the goal and the payment all go through the owner or the save
 * part it stores. Changes wait behind a dirty flag until the next save.
 */
#include "game/services/ads/BaseRewardTrack.h"

#include "game/base/persistence/ISaveController.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"

namespace game {

void BaseRewardTrack::Initialize(AdRewardsController& owner, GameStore save) {
    controller = &owner;
    savePart = save;
    owner.onReward.AddLazyListener(this, &BaseRewardTrack::HandleRewardsFor);
    LoadState();
}

void BaseRewardTrack::LoadState() {
    const auto stored = savePart.value()->GetObject<BoosterRewardState>(TrackingName());
    state = stored.value_or(BoosterRewardState{});
    // Leaves room to add one: a stored 2147483647 becomes 2147483646, so the next video cannot
    // overflow the count.
    state.count = std::clamp(state.count, 0, std::numeric_limits<int>::max() - 1);
    // A missing record is dirty from the start, so the first save writes it.
    isSaveDirty = !stored;
}

void BaseRewardTrack::Save(ISaveController& store) {
    // Clears the flag while reading it, so a second save without a change writes nothing.
    if (std::exchange(isSaveDirty, false)) store.SetObject(TrackingName(), state);
}

void BaseRewardTrack::Save() {
    Save(*savePart.value());
}

int BaseRewardTrack::RewardGoal() const {
    return Data().rvsNeeded;
}

const AdSettings& BaseRewardTrack::Settings() const {
    return controller->Settings();
}

void BaseRewardTrack::AddOne() {
    ++state.totalEver;
    AdRewardTracker::AddOne();
}

void BaseRewardTrack::HandleReward() {
    controller->HandleReward(Data().currencyType, Data().reward, ResourceItemType::Ads, TrackingName());
}

}  // namespace game
