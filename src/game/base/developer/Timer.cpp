/*
 * Stops the watch before logging, so the log call is not measured; from 1000 ticks up it reports
 * milliseconds.
 */
#include "game/base/developer/Timer.h"

#include "game/base/DevLog.h"

namespace game {

APITest::Timer::~Timer() {
    stopwatch.Stop();
    if (stopwatch.ElapsedTicks() >= 1000)
        DevLog::Log(this, "Profiled {0}: {1:0.00}ms", label, stopwatch.ElapsedMilliseconds());
    else
        DevLog::Log(this, "Profiled {0}: {1} ticks", label, stopwatch.ElapsedTicks());
}

}  // namespace game
