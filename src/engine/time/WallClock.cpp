#include "engine/time/WallClock.h"

#include <ctime>
#include <fstream>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr int kNanosecondsPerTick = 100;

std::optional<TimeSpan> ReadClock(clockid_t clock) {
    timespec now{};
    if (clock_gettime(clock, &now) != 0) return std::nullopt;
    return TimeSpan::FromTicks(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick);
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME).value_or(TimeSpan{});
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

TimeSpan SystemClock::SinceBoot() const {
    if (const std::optional<TimeSpan> sinceBoot = ReadClock(CLOCK_BOOTTIME)) return *sinceBoot;
    // Where the system does not tell, as in a browser, a clock that never steps back is the next best. It may stop
    // while the device sleeps, which the trusted clock would then take for a set clock.
    return ReadClock(CLOCK_MONOTONIC).value_or(TimeSpan{});
}

std::string SystemClock::BootId() const {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

void AwayClock::Leave() {
    bootDateOnLeaving = UtcNow() - SinceBoot();
}

void AwayClock::Return() {
    if (!bootDateOnLeaving) return;
    const TimeSpan ahead = (UtcNow() - SinceBoot()) - *std::exchange(bootDateOnLeaving, std::nullopt);
    if (ahead > TimeSpan::Zero()) slept += ahead;
}

}  // namespace engine
