#pragma once

#include "game/Prelude.h"

namespace game {

class Scaler : public Component {
public:
    // Also shows the object afresh, which restarts whatever it does when shown.
    void SetScale(float scale);
    void SetScaleNoVis(float scale) { GetObject().SetLocalScale(offset + baseScale * scale); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, baseScale, offset);
        OPERATIONS(d, SetScale, SetScaleNoVis);
    }

private:
    Vec2 baseScale{1};
    Vec2 offset{0};
};

}  // namespace game
