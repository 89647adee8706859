/*
 * Keeps a window as two readings of CurrentTime, both -1 while stopped, and works out progress and
 * the remaining time from them on request.
 */
#include "game/base/values/Timer.h"

#include "game/base/BaseGameController.h"

namespace game {

void Timer::StartOnce(float seconds) {
    start = CurrentTime();
    end = start + seconds;
    done = false;
}

void Timer::Stop() {
    start = end = -1;
    done = false;
}

bool Timer::IsDone() const {
    if (!IsRunning()) return notStartedValue;
    // Latched, so the clock is no longer compared once the end has passed.
    if (!done) done = end < CurrentTime();
    return done;
}

float Timer::LerpValue() const {
    // Equal ends, as in a stopped or zero-length timer, would divide by zero.
    return start == end ? 0 : Clamp01(static_cast<float>((CurrentTime() - start) / (end - start)));
}

std::string Timer::ToString(int precision, std::string_view extra) const {
    return FormatNumber(static_cast<float>(end - CurrentTime()), fmt::format("F{}", precision)).append(extra);
}

}  // namespace game
