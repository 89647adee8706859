#pragma once

#include "engine/render/Graphic.h"

namespace engine {

// Draws a sprite in the world at its own size, with its pivot on the object.
class SpriteRenderer : public Graphic {
public:
    void Draw(Painter& painter) override;
    Rect LocalBounds() const;
    Rect WorldBounds() const { return GetObject().WorldMatrix().Bounds(LocalBounds()); }
    void SetFill(float value) { fill = value; }

    static constexpr void Describe(auto& d) {
        Graphic::Describe(d);
        FIELDS(d, sprite, flipX, flipY, size, fill, fillVertical);
        OPERATIONS(d, SetFill);
    }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    // When not zero, the size in world units; a sprite with a border is then nine-sliced.
    Vec2 size{0};
    // The share shown, from the left or from the bottom.
    float fill = 1;
    bool fillVertical = false;
};

}  // namespace engine
