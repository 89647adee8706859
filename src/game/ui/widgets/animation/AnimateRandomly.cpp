#include "game/ui/widgets/animation/AnimateRandomly.h"

#include "game/ui/widgets/animation/TimedObjectsManager.h"

namespace game {

namespace {

float Draw(MinMaxFloat range) {
    return Engine::Current().GetCosmeticRandom().Range(range.min, range.max);
}

}  // namespace

REGISTER(AnimateRandomly);

void AnimateRandomly::OnEnable() {
    if (autoStart) Animate();
}

void AnimateRandomly::OnDisable() {
    if (hideWhenDone && IsActiveSelf()) Hide();
}

void AnimateRandomly::Animate() {
    Show();
    SetEnabled(true);
    const Object& own = GetObject();
    Init(myManager, useLocalPosition ? own.LocalPosition() : own.Position(), own.LocalRotation(), own.LocalScale());
}

void AnimateRandomly::Init(TimedObjectsManager* manager, Vec2 position, float angle, Vec2 scale) {
    myManager = manager;
    StopAllTasks();
    StartTask(Drift(position, angle, scale));
}

Task AnimateRandomly::Drift(Vec2 spawnPosition, float spawnRotation, Vec2 spawnScale) {
    const Vec2 toScale(Draw(scaling));
    const float toRotation = spawnRotation + Draw(rotation);
    const Vec2 toPosition = spawnPosition + Vec2{Draw(distanceX), Draw(distanceY)};
    Object& own = GetObject();
    for (float timer = 0; timer <= 1;) {
        timer += Time::Delta() * speed;
        const float t = curve.Evaluate(timer);
        if (doPositions && useLocalPosition) own.SetLocalPosition(Lerp(spawnPosition, toPosition, t));
        if (doPositions && !useLocalPosition) own.SetPosition(Lerp(spawnPosition, toPosition, t));
        if (doRotations) own.SetLocalRotation(Lerp(spawnRotation, toRotation, t));
        own.SetLocalScale(Lerp(spawnScale, toScale, t));
        co_await NextFrame{};
    }
    if (myManager) myManager->Done(*this);
    if (hideWhenDone) Hide();
}

}  // namespace game
