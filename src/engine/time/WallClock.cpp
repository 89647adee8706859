#include "engine/time/WallClock.h"

#include <ctime>
#include <fstream>

namespace engine {
namespace {

constexpr int kNanosecondsPerTick = 100;

TimeSpan ReadClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return TimeSpan::FromTicks(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick);
}

}  // namespace

DateTime SystemClock::UtcNow() const {
    return DateTime::UnixEpoch() + ReadClock(CLOCK_REALTIME);
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

TimeSpan SystemClock::SinceBoot() const {
    return ReadClock(CLOCK_BOOTTIME);
}

std::string SystemClock::BootId() const {
    std::string id;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
    return id;
}

}  // namespace engine
