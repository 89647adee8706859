/*
 * Moves an object towards its target's position plus an offset. Each update filters the goal
 * through the ignore list, then jumps, steps or springs to it, using virtual position methods that
 * subclasses can replace. Without a target nothing moves.
 */
#include "game/ui/widgets/followers/Stalker.h"

namespace game {

REGISTER(Stalker);

Vec2 Stalker::HandleIgnore(Vec2 pos, Vec2 moveTo) const {
    const auto ignores = [&](IgnoreComponent part) { return std::count(ignore.begin(), ignore.end(), part) > 0; };
    if (ignores(IgnoreComponent::X)) moveTo.x = pos.x;
    // From y 3 to a goal of -2, Y gives 3, BelowY0 gives 0 and LowerY gives 3.
    if (ignores(IgnoreComponent::Y))
        moveTo.y = pos.y;
    else if (ignores(IgnoreComponent::BelowY0))
        moveTo.y = std::max(moveTo.y, 0.0f);
    else if (ignores(IgnoreComponent::LowerY))
        moveTo.y = std::max(moveTo.y, pos.y);
    return moveTo;
}

void Stalker::UpdateMovement() {
    if (!target) return;
    const Vec2 here = Position();
    const Vec2 goal = HandleIgnore(here, TargetPosition());
    // Instant movement returns before the distance check, so it never raises `onDone`.
    if (movementType == MovementType::Instant) return SetPosition(goal);
    if (glm::distance(here, goal) <= precision) return onDone.Invoke();
    // The spring takes the inverse of the speed: 4 gives 0.25. A speed of zero or less leaves it
    // still and avoids a division by zero.
    if (movementType == MovementType::MoveTowards)
        SetPosition(MoveTowards(here, goal, speed * Time::Delta()));
    else if (speed > 0)
        SetPosition(SmoothDamp(here, goal, velocity, 1 / speed, Time::Delta()));
}

void Stalker::StalkAtOnce(Ref<Object> value) {
    Stalk(std::move(value));
    Once();
}

void Stalker::Once() {
    if (target) SetPosition(HandleIgnore(Position(), TargetPosition()));
}

void Stalker::SendMessageToTarget(const std::string& message) {
    if (!target) return;
    for (const auto& each : target->Components()) {
        Component& component = *each;
        const Type* type = FindType(typeid(component));
        // Components of types that are not registered are skipped.
        if (!type) continue;
        for (const OperationInfo& operation : type->operations)
            if (operation.name == message && operation.parameters.empty())
                Binding{&component, &operation, nullptr}.Call(nullptr);
    }
}

}  // namespace game
