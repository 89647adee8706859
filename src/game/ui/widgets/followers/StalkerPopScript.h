#pragma once

#include "game/Prelude.h"

namespace game {

// Each time it is shown, travels from its origin to a target in a fixed time and then stays on it.
class StalkerPopScript : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, target);
        FIELDS(d, timeLife, origin);
    }

protected:
    void OnCreate() override { origPosition = GetObject().Position(); }
    void OnEnable() override;

private:
    void OnUpdate() override;
    Vec2 Start() const { return origin ? origin->Position() : origPosition; }

    float timeLife = 1;
    // Where the object was created, when empty.
    Ref<Object> origin;
    Ref<Object> target;
    Vec2 origPosition{0};
    double time = 0;
};

}  // namespace game
