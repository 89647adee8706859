#pragma once

#include <cstdint>

#include "engine/time/TimeSpan.h"

namespace engine {

// Measures how long the machine really takes, for profiling. Play must never depend on it: unlike the frame
// clock and the wall clock, it does not repeat from run to run.
class Stopwatch {
public:
    static Stopwatch StartNew();

    // Goes on from the time measured so far.
    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return running; }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedTicks() const { return Elapsed().Ticks(); }
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TimeSpan::kTicksPerMillisecond; }

private:
    TimeSpan measured;
    TimeSpan startedAt;
    bool running = false;
};

}  // namespace engine
