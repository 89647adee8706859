#pragma once

#include "game/Prelude.h"
#include "game/base/identity/AdPlacement.h"
#include "game/base/persistence/SaveMarks.h"

namespace game {

struct AdRewardState {
    static constexpr void Describe(auto& d) { FIELDS(d, count); }

    // Videos since the last payment.
    int count = 0;
};

// Counts the videos of some placements, and pays a reward each time the count reaches its goal.
template <std::derived_from<AdRewardState> State>
class AdRewardTracker : public Tracked {
public:
    int Count() const { return state.count; }
    virtual int RewardGoal() const = 0;

    void HandleRewardsFor(AdPlacement placement) {
        if (!ShouldRewardFor(placement)) return;
        AddOne();
        CheckReward();
    }

    // Pays at most one reward.
    void CheckReward() {
        if (Count() < RewardGoal()) return;
        SetCount(Count() - RewardGoal());
        HandleReward();
    }

    // Raised before a payment takes the goal off the count.
    Event<int> onCountIncreased;

    void AddSaveMarks(SaveMarks& into) const { into.push_back(&isSaveDirty); }

protected:
    virtual bool ShouldRewardFor(AdPlacement placement) const = 0;
    virtual void HandleReward() = 0;

    virtual void AddOne() {
        SetCount(Count() + 1);
        onCountIncreased.Invoke(Count());
    }

    State state;
    bool isSaveDirty = false;

private:
    void SetCount(int value) {
        state.count = value;
        isSaveDirty = true;
    }
};

}  // namespace game
