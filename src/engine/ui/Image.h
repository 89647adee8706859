#pragma once

#include "engine/render/Graphic.h"

namespace engine {

// Horizontal and Vertical cut the picture; Bar shortens it from the right and keeps its round ends.
NAMED_ENUM(FillMethod, None, Horizontal, Vertical, Radial, Bar);

// Fills its object's rectangle with a sprite, nine-sliced when the sprite has a border, or with plain
// colour when there is no sprite.
class Image : public Graphic {
public:
    void Draw(Painter& painter) override;
    Sprite ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize() { GetObject().SetSize(ShownSprite().Size()); }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    static constexpr void Describe(auto& d) {
        Graphic::Describe(d);
        FIELDS(d, sprite, preserveAspect, borderScale, fillMethod, fillAmount, fillReversed);
        OPERATIONS(d, SetFillAmount);
    }

    Sprite sprite;
    Sprite overrideSprite;
    // Only for sprites without a border.
    bool preserveAspect = true;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    // From the right, from the top or counter-clockwise.
    bool fillReversed = false;
};

}  // namespace engine
