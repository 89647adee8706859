/*
 * Rocks an object or a camera's view with two sine waves a quarter turn apart while the strength
 * fades. Begin sets the strength and the time left, one task uses them up frame by frame, and
 * every offset goes through SetTilt, which remembers the last one so that it can be taken back.
 */
#include "game/base/ui/CameraShake.h"

namespace game {

namespace {

constexpr float kUnitsPerDegree = 0.5f;

}  // namespace

REGISTER(CameraShake);

void CameraShake::Shake(float amount, float duration) {
    Begin(defaultShake, amount, duration);
}

void CameraShake::Shake(const ShakeData& shakeData) {
    if (shakeData.name != data.name) StopShake();
    Begin(shakeData, shakeData.shakeAmount, shakeData.shakeDuration);
}

void CameraShake::Begin(const ShakeData& shakeData, float amount, float duration) {
    // A repeat of the running shake keeps its settings and wobble; only strength and duration
    // start afresh.
    if (!running || shakeData.name != data.name) {
        data = shakeData;
        data.wobbleX.MutateGoal();
        data.wobbleY.MutateGoal();
    }
    severity = amount;
    runShakeDuration = duration;
    if (!running) running = StartTask(Run());
}

void CameraShake::StopShake() {
    running.Stop();
    SetTilt(Vec2(0));
}

Task CameraShake::Run() {
    while (runShakeDuration > 0) {
        const float step = Time::Delta();
        runShakeDuration -= step;
        severity = Lerp(severity, 0.0f, step);
        const double t = Time::Now() * data.shakeSpeed;
        // Tilting about one axis moves the picture along the other.
        Vec2 shaken;
        shaken.y = static_cast<float>(std::sin(t)) * severity * data.wobbleX.MutateOverTime();
        shaken.x = static_cast<float>(std::cos(t)) * severity * data.wobbleY.MutateOverTime();
        SetTilt(data.smooth ? MoveTowards(tilt, shaken, data.smoothAngleDelta * step) : shaken);
        co_await NextFrame{};
    }
    SetTilt(Vec2(0));
}

void CameraShake::SetTilt(Vec2 degrees) {
    // Only the difference is added to a plain object, so its other movement survives: going from 1
    // to 3 degrees adds 1 unit, and going back to 0 takes 1.5 off.
    const Vec2 before = std::exchange(tilt, degrees);
    if (before == degrees) return;
    Object& shaken = transform ? *transform : GetObject();
    if (const Ref<Camera> camera = shaken.GetComponent<Camera>())
        camera->viewOffset = tilt * kUnitsPerDegree;
    else
        shaken.SetPosition(shaken.Position() + (tilt - before) * kUnitsPerDegree);
}

}  // namespace game
