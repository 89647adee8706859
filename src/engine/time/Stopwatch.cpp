/*
 * Adds up running time from a steady clock, which does not jump when the system time is set.
 */
#include "engine/time/Stopwatch.h"

#include <chrono>

namespace engine {
namespace {

TimeSpan SteadyNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(now).count());
}

}  // namespace

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second Start must not move startedAt, or the time since the first would be lost.
    if (running) return;
    startedAt = SteadyNow();
    running = true;
}

void Stopwatch::Stop() {
    // Read while running is still true; afterwards Elapsed would leave out the current stretch.
    measured = Elapsed();
    running = false;
}

TimeSpan Stopwatch::Elapsed() const {
    return running ? measured + (SteadyNow() - startedAt) : measured;
}

}  // namespace engine
