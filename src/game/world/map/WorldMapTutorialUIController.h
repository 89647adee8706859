#pragma once

#include "game/Prelude.h"
#include "game/world/map/IslandPopUp.h"
#include "game/world/map/StageIndicator.h"

namespace game {

class FocusScript;

// The dimming and the hand with which the tutorial points at an island.
class WorldMapTutorialUIController : public WorldBehaviour {
public:
    void Open(Object& target);
    void Close();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, focus, tutorialHand);
    }

private:
    void OnUpdate() override;

    Ref<FocusScript> focus;
    Ref<Object> tutorialHand;
    Ref<Object> currentTarget;
};

}  // namespace game
