#pragma once

#include "game/Prelude.h"

namespace game {

// A window of time on the frame clock. Once it has passed it stays done until started or stopped again.
class Timer {
public:
    Timer() = default;
    // With `autoStart` the timer counts as done before its first start.
    explicit Timer(float duration, bool autoStart = false) : duration(duration), notStartedValue(autoStart) {}
    Timer(const Timer&) = default;
    Timer& operator=(const Timer&) = default;
    virtual ~Timer() = default;

    virtual double CurrentTime() const { return Time::Now(); }
    void Start() { StartOnce(duration); }
    void StartOnce(float seconds);
    void Stop();

    // Stays true after the window has ended, until Stop.
    bool IsRunning() const { return start >= 0; }
    bool IsDone() const;
    float LerpValue() const;
    // The seconds left.
    std::string ToString(int precision = 0, std::string_view extra = {}) const;

    static constexpr void Describe(auto& d) { FIELDS(d, duration, notStartedValue); }

    float duration = 1;
    bool notStartedValue = false;

private:
    double start = -1;
    double end = -1;
    mutable bool done = false;
};

}  // namespace game
