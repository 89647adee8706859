#pragma once

#include "game/Prelude.h"

namespace game {

class BaseGameController;

// Merges equal towers in the stash without the player: for good on every island, and on an event only
// while granted time lasts.
class AutoMerging : public Tracked {
public:
    explicit AutoMerging(BaseGameController& controllers) : controllers(&controllers) {}

    bool HasAutoMerge() const { return HasAutoMergePermanent() || HasAutoMergeTime(); }
    bool HasAutoMergePermanent() const;
    bool HasAutoMergeTime() const;
    bool NeverAutoMerged() const;
    std::string GetAutoMergeTimeString() const;
    void AddAutoMergeTime(TimeSpan add, bool fromRV);
    // Runs on the hub, so that it stops with the scene; a change of the towers starts it as well.
    void StartAutoMerging();
    void OnTowerChanges() { StartAutoMerging(); }

private:
    Task AutoMerge();

    Ref<BaseGameController> controllers;
    TaskHandle isAutoMerging;
};

}  // namespace game
