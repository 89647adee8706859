#pragma once

#include "game/Prelude.h"

namespace game {

// Shows a creep's life as the level of a fluid inside it, by sliding the fluid's sprite down.
class EnemyFluidScript : public Component {
public:
    void Setup(Color color);
    void UpdateHealth(float percentage);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, positionFullHealth, positionEmptyHealth, visualFluid);
    }

private:
    float positionFullHealth = -1;
    float positionEmptyHealth = -2.6f;
    Ref<SpriteRenderer> visualFluid;
};

}  // namespace game
