#pragma once

#include "game/Prelude.h"

namespace game {

// The picture of a mask's hole. It catches touches only in its corners, outside the rounded opening.
class TutorialFocusArea : public Image {
public:
    bool CatchesPointer(Vec2 worldPoint) const override;

    static constexpr void Describe(auto& d) {
        Image::Describe(d);
        FIELDS(d, cornerRadius);
    }

private:
    // Never more than half the shorter side, which makes a circle.
    float cornerRadius = std::numeric_limits<float>::max();
};

}  // namespace game
