#pragma once

#include "game/Prelude.h"
#include "game/world/map/IslandPopUp.h"

namespace game {

// The pin over the island that the player is on.
class StageIndicator : public WorldBehaviour {
public:
    void SetTarget(Object* target) { currentTarget = target; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, pin);
    }

private:
    void OnLateUpdate() override;

    Ref<Object> pin;
    Ref<Object> currentTarget;
};

}  // namespace game
