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
    static constexpr void Describe(auto& d) {
        AdRewardState::Describe(d);
        FIELDS(d, totalEver);
    }

    std::uint64_t totalEver = 0;
};

// A reward track of one boost, told from the other boosts' by its kind. It listens to the watched videos and keeps
// its count in the save.
class BaseRewardTrack : public AdRewardTracker<BoosterRewardState> {
public:
    // The owner hands on its part `save`, where the track keeps its count.
    void Initialize(AdRewardsController& owner, GameStore save);
    void Save(ISaveController& store);
    void Save();
    void SaveData() { Save(); }

    int RewardGoal() const override;
    const AdReward& Data() const;

protected:
    // What tells one boost's track from another's.
    struct Kind {
        // The save key, and the source that the payment is reported under.
        const char* trackingName;
        // The record of the video settings that the track pays.
        AdReward AdSettings::*data;
        // The placements whose videos it counts, both included.
        AdPlacement first;
        AdPlacement last;
    };

    explicit BaseRewardTrack(const Kind& kind) : kind(kind) {}

private:
    const AdSettings& Settings() const;
    const char* TrackingName() const { return kind.trackingName; }
    bool ShouldRewardFor(AdPlacement placement) const override {
        return placement >= kind.first && placement <= kind.last;
    }
    void AddOne() override;
    void HandleReward() override;
    void LoadState();

    Kind kind;
    Ref<AdRewardsController> controller;
    std::optional<GameStore> savePart;
};

}  // namespace game
