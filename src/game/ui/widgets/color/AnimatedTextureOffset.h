#pragma once

#include "game/Prelude.h"

namespace game {

// A steadily scrolling offset, wrapped at ten units, for content to slide a repeating pattern with.
class AnimatedTextureOffset : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, speed, value, onOffset);
    }

    // Units a second.
    Vec2 speed{1};
    Vec2 value{0};
    Event<Vec2> onOffset;

private:
    void OnUpdate() override;
};

}  // namespace game
