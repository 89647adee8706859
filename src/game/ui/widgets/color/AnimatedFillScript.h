#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

namespace game {

// A creep's health or armour bar. `sprite` shows the main picture; over it `level` shows the mask's shape
// (or the fill, where there is no mask), cut off at the health that is left. Without a `level` the main
// picture itself is cut. The cut renderer's `fillVertical` gives the direction, and an upright fill sways.
class AnimatedFillScript : public Component {
public:
    void Setup();
    // An empty `main` hides the bar.
    void Set(Sprite main, Sprite newMask);
    // From 0 to 1.
    void UpdateHealth(float percentage);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, sprite);
        FIELDS(d, level, mask, fill, xSize, xSpeed, ySize, life, size);
    }

    Ref<SpriteRenderer> sprite;
    Ref<SpriteRenderer> level;
    Sprite mask;
    Sprite fill;
    // How far and how fast an upright fill sways.
    float xSize = 0.07f;
    float xSpeed = 1;
    // The share shown when empty and when full.
    MinMaxFloat ySize{0, 1};
    float life = 0;
    // In world units; zero keeps the picture's own size.
    Vec2 size{0};

protected:
    void OnCreate() override;

private:
    float animationOffset = 0;
};

}  // namespace game
