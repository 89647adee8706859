/*
 * Sends one bullet through a chain of creeps. HandleUpdate moves it and extends the arc; on
 * arrival DealDamage reaches Bounce through Hit, and Bounce aims this same bullet at the next
 * creep instead of firing another. EndLigthning leaves the arc standing for a moment before the
 * bullet returns to its pool.
 */
#include "game/battle/towers/bullets/BulletLightning.h"

#include "game/battle/stage/creeps/CreepScript.h"

namespace game {

REGISTER(BulletLightning);

void BulletLightning::Fire(const Shot& load, Vec2 from, float scale, CreepScript& creep) {
    // Drops a delayed Deactivate from an earlier flight, which would cut this one short.
    CancelCalls();
    BulletScript::Fire(load, from, scale, creep);
    if (arc) arc->points.assign(1, from);
}

void BulletLightning::HandleUpdate() {
    if (!target || controllers->run.GameOnHoldOrTutorial()) return;
    if (!LiveTarget()) return EndLigthning();

    lastTargetPosition = target->Position();
    const float t = Journey();
    HandleMovement(t);
    ExtendArc();
    if (t < 1) return;
    DealDamage();
    // Bounce has already lowered the count here: with bounce at 3 the third hit brings it to 0 and
    // ends the bolt.
    if (shot.bounce <= 0) EndLigthning();
}

void BulletLightning::ExtendArc() {
    constexpr float kJitter = 0.3f;
    if (arc) arc->points.push_back(Position() + Engine::Current().GetCosmeticRandom().InsideUnitCircle() * kJitter);
}

void BulletLightning::Bounce() {
    if (!CanBounce()) return EndLigthning();
    Ref<CreepScript> next = NextRicochetTarget();
    if (!next && bounceBack) {
        // The turn is stored in the shot, so later leaps keep the new direction.
        shot.bounceDirection = -shot.bounceDirection;
        next = NextRicochetTarget();
    }
    if (!next) return EndLigthning();
    FlyAt(*next);
    --shot.bounce;
}

void BulletLightning::EndLigthning() {
    // With target cleared HandleUpdate returns early, so the end runs once a flight.
    if (!std::exchange(target, nullptr)) return;
    onEnd.Invoke();
    CallAfter(linger, &BulletScript::Deactivate);
}

}  // namespace game
