#pragma once

#include "game/Prelude.h"
#include "game/world/map/IslandPopUp.h"

namespace game {

class FocusScript;

// The dimming and the hand with which the tutorial points at an island.
class WorldMapTutorialUIController : public WorldBehaviour {
public:
    void Open(Object& target);
    void Close();

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, focus, tutorialHand);
    }

private:
    void OnUpdate() override;

    Ref<FocusScript> focus;
    Ref<Object> tutorialHand;
    Ref<Object> currentTarget;
};

// The pin over the island that the player is on.
class StageIndicator : public WorldBehaviour {
public:
    void SetTarget(Object* target) { currentTarget = target; }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, pin);
    }

private:
    void OnLateUpdate() override;

    Ref<Object> pin;
    Ref<Object> currentTarget;
};

// Holds what floats over the map.
class WorldUIController : public WorldBehaviour {
public:
    void SetIndicatorTarget(Object* target) { stageIndicator->SetTarget(target); }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, islandPopUp, islandLocked, worldMapTutorial, stageIndicator);
    }

    Ref<IslandPopUp> islandPopUp;
    // For locked islands and ended events.
    Ref<IslandPopUp> islandLocked;
    Ref<WorldMapTutorialUIController> worldMapTutorial;

protected:
    void OnInitialize() override;

private:
    Ref<StageIndicator> stageIndicator;
};

}  // namespace game
