/*
 * Forwards each call to the running engine: frame times come from its clock state and dates from
 * the clock in its setup. Values are looked up anew on each call, and SetScale is the only
 * function here that changes anything.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"
#include "engine/time/WallClock.h"

namespace engine::Time {

float Delta() {
    return Engine::Current().clock.delta;
}
float UnscaledDelta() {
    return Engine::Current().clock.unscaledDelta;
}
double Now() {
    return Engine::Current().clock.now;
}
double UnscaledNow() {
    return Engine::Current().clock.unscaledNow;
}
double WallNow() {
    return Engine::Current().clock.wallNow;
}
double SplashSeenBefore() {
    return Engine::Current().Setup().splashSeenBefore;
}
double SinceSceneLoad() {
    // Uses scaled time, so it grows at the pace that Scale sets.
    return Now() - Engine::Current().clock.sceneLoadedAt;
}
std::int64_t FrameCount() {
    return Engine::Current().clock.frame;
}
float Scale() {
    return Engine::Current().clock.scale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, so it can't run time backwards.
    Engine::Current().clock.scale = std::max(scale, 0.0f);
}
DateTime UtcNow() {
    return Engine::Current().Setup().clock->UtcNow();
}
DateTime LocalNow() {
    return Engine::Current().Setup().clock->LocalNow();
}
TimeSpan UtcOffset() {
    return Engine::Current().Setup().clock->UtcOffset();
}

}  // namespace engine::Time
