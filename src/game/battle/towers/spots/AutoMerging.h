#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"

namespace game {

class GameSettings;
class PlayerController;
class StageScript;

// Merges equal towers in the stash without the player: for good on every island, and on an event only
// while granted time lasts.
class AutoMerging : public Tracked {
    using HubOwner = AutoMerging;

public:
    HUB_PARTS(stageActive, playerController, gameSettings, clock, run, tutorial);

    // The task runs on the hub.
    explicit AutoMerging(BaseGameController& hub) : hub(&hub), host(&hub) {}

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

    template <class Parts, class Owner>
    friend class HubReach;
    // The hub that owns it, reached only through the parts above, and the same hub as the component that runs
    // the task.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> AutoMerging::*HubOf = &AutoMerging::hub;
    Ref<Component> host;
    TaskHandle isAutoMerging;
};

}  // namespace game
