#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"
#include "game/base/interfaces/AdRewardTracker.h"

namespace game {

class AdRewardsController;
class ISaveController;
struct AdReward;
struct AdSettings;

struct BoosterRewardState : AdRewardState {
    static void Describe(auto& d) {
        AdRewardState::Describe(d);
        FIELDS(d, totalEver);
    }

    std::uint64_t totalEver = 0;
};

// A reward track of one boost. It listens to the watched videos and keeps its count in the save.
class BaseRewardTrack : public AdRewardTracker<BoosterRewardState> {
public:
    // The owner hands on its part `save`, where the track keeps its count.
    void Initialize(AdRewardsController& owner, GameStore save);
    void Save(ISaveController& store);
    void Save();
    void SaveData() { Save(); }

    int RewardGoal() const override;
    virtual const AdReward& Data() const = 0;

protected:
    const AdSettings& Settings() const;

private:
    // The save key, and the source that the payment is reported under.
    virtual const char* TrackingName() const = 0;
    void AddOne() override;
    void HandleReward() override;
    void LoadState();

    Ref<AdRewardsController> controller;
    std::optional<GameStore> savePart;
};

}  // namespace game
