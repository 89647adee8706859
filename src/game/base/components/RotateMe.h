#pragma once

#include "game/Prelude.h"

namespace game {

class RotateMe : public Component {
public:
    void SetAngle(float degrees) { Rotated().SetLocalRotation(clockwise ? -degrees : degrees); }
    // Points the up axis this way.
    void SetLookdir(Vec2 direction) { Rotated().SetRotation(AngleOf(direction) - 90); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, rotate, clockwise);
        OPERATIONS(d, SetAngle, SetLookdir);
    }

private:
    Object& Rotated() const { return rotate ? *rotate : GetObject(); }

    // Its own object when empty.
    Ref<Object> rotate;
    bool clockwise = false;
};

}  // namespace game
