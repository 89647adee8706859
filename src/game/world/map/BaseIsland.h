#pragma once

#include "game/Prelude.h"
#include "game/world/IslandState.h"
#include "game/world/map/WorldBehaviour.h"

namespace game {

class WorldController;
class WorldMapSetup;
class WorldUIController;

// Whatever on the map can be tapped to reach a stage. Its state is saved under its object's name.
class BaseIsland : public WorldBehaviour {
public:
    using IslandState = game::IslandState;

    // Not until its unlock has played.
    bool IsUnlocked() const { return state.isUnlocked && !isUnlocking; }
    bool IsUnlocking() const { return isUnlocking; }
    virtual bool IsEventStage() const = 0;
    // A blocked island cannot be selected.
    virtual bool IsBlocked(const WorldMapSetup& worldSetup) const = 0;
    // Empty when the island has no stage.
    virtual std::string GetStageID(const WorldMapSetup& worldSetup) const = 0;

    // Opens the island's pop-up.
    virtual void OnSelected(WorldController& worldController, WorldUIController& worldUIController) = 0;
    virtual void SetSelected() {}
    virtual void SetDeselected() {}
    void SaveState() const;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, popUpSocket, lockSprite);
        FIELDS(d, onUnlock);
    }

    IslandState state;

protected:
    // From the start of the unlock animation to its sound.
    static constexpr float kUnlockSoundDelay = 0.4f;

    void ReadState();
    // Takes the camera and the player's input, and saves the unlock at once so that it never plays twice.
    void UnlockIsland();
    virtual void Unlock() = 0;
    void FinishUnlocking();

    Ref<Object> popUpSocket;
    Ref<Object> lockSprite;
    Event<> onUnlock;

private:
    bool isUnlocking = false;
};

}  // namespace game
