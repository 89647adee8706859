/*
 * Gathers the popups, the tutorial pointer and the stage indicator in one component, so that map
 * code reaches them through a single reference. The first three are public and used directly,
 * while the indicator is private and takes its target through SetIndicatorTarget.
 */
#pragma once

#include "game/Prelude.h"
#include "game/world/map/IslandPopUp.h"
#include "game/world/map/StageIndicator.h"
#include "game/world/map/WorldMapTutorialUIController.h"

namespace game {

// Holds what floats over the map.
class WorldUIController : public WorldBehaviour {
public:
    void SetIndicatorTarget(Object* target) { stageIndicator->SetTarget(target); }

    static constexpr void Describe(auto& d) {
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
