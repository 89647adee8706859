#pragma once

#include "game/Prelude.h"

namespace game {

// Follows a target: at once, at a steady speed or on a spring, leaving alone the axes it is told to.
class Stalker : public Component {
public:
    NESTED_ENUM(MovementType, Instant, SmoothDamp, MoveTowards);
    // Y wins over BelowY0, which wins over LowerY.
    NESTED_ENUM(IgnoreComponent, X = 1, Y = 2, Z = 4, BelowY0 = 8, LowerY = 16);

    virtual Vec2 Position() const { return GetObject().Position(); }
    virtual void SetPosition(Vec2 position) { GetObject().SetPosition(position); }
    virtual Vec2 TargetPosition() const { return target->Position() + offset; }
    virtual void UpdateMovement();
    Vec2 HandleIgnore(Vec2 pos, Vec2 moveTo) const;

    void Stalk(Ref<Object> value) { target = std::move(value); }
    void StalkAtOnce(Ref<Object> value);
    void Stop() { target = nullptr; }
    // Jumps to the goal.
    void Once();
    void Destroy(Ref<Object> other) { other->Destroy(); }
    // Runs the described operation of that name, without arguments, on each of the target's components.
    void SendMessageToTarget(const std::string& message);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, target, offset, speed, precision, onDone, movementType, ignore);
        OPERATIONS(d, Stalk, StalkAtOnce, Stop, Once, Destroy, SendMessageToTarget);
    }

    Ref<Object> target;
    Vec2 offset{0};
    float speed = 3;
    // Within this distance it stands still and raises `onDone` at every step.
    float precision = 0.1f;
    Event<> onDone;
    MovementType movementType = MovementType::MoveTowards;
    std::vector<IgnoreComponent> ignore;

private:
    void OnLateUpdate() override { UpdateMovement(); }

    Vec2 velocity{0};
};

}  // namespace game
