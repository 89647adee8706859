#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"

namespace game {

struct ScorePosition;

// Passes a position on with an offset, and the amount too when it comes with one.
class PostionEventHandler : public Component {
public:
    void SetPosition(Vec2 position) { onPosition.Invoke(position + offset); }
    void SetScorePosition(const ScorePosition& score);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onPosition, onInt, offset);
        OPERATIONS(d, SetPosition);
        OPERATION(d, "SetPosition", &PostionEventHandler::SetScorePosition);
    }

    Vector3Event onPosition;
    IntEvent onInt;
    Vec2 offset{0};
};

}  // namespace game
