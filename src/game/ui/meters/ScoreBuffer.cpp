/*
 * Waits for a quiet spell before it reports the value.
 */
#include "game/ui/meters/ScoreBuffer.h"

namespace game {

REGISTER(ScoreBuffer);

void ScoreBuffer::Reset() {
    lastValue = 0;
    restsAt.reset();
}

bool ScoreBuffer::HandleValue(int value, bool higher) {
    // Each change, up or down, restarts the wait: with 2.6 seconds, changes at 10 and 12 report
    // after 14.6.
    restsAt = Time::Now() + timeToRest;
    return Counter::HandleValue(value, higher);
}

void ScoreBuffer::OnUpdate() {
    if (!restsAt || Time::Now() <= *restsAt) return;
    onRest.Invoke(lastValue);
    Reset();
}

}  // namespace game
