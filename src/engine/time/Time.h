#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

// The running engine's clocks. Frame time stands still while the app is paused.
namespace engine::Time {

constexpr float kFixedStep = 0.02f;

// This frame's duration in seconds; inside a fixed step, that step's.
float Delta();
float UnscaledDelta();
// Seconds since the app started. Keep instants as double: a float is too coarse after some hours.
double Now();
double UnscaledNow();
// The same, with a long frame counted in full: for what waits on the player, as a splash that is to be seen a while,
// where play must not be thrown forward.
double WallNow();
// How long the player had seen the launch splash before the engine started, which a splash's own time takes in.
double SplashSeenBefore();
double SinceSceneLoad();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// The device's clock, which the player can change.
DateTime UtcNow();
DateTime LocalNow();
TimeSpan UtcOffset();

}  // namespace engine::Time
