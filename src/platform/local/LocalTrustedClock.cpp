#include "platform/local/LocalTrustedClock.h"

#include "engine/text/NumberText.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr std::string_view SAVE_TrustedClockOffset = "TrustedClock_Offset";
constexpr std::string_view SAVE_TrustedClockBootId = "TrustedClock_BootId";
constexpr std::string_view SAVE_TrustedClockBootDate = "TrustedClock_BootDate";

// Smaller steps are the system keeping its own clock right.
constexpr TimeSpan kTolerance = TimeSpan::FromSeconds(5);

}  // namespace

LocalTrustedClock::LocalTrustedClock(const engine::WallClock& device, engine::Preferences& preferences)
    : device(device),
      preferences(preferences),
      bootId(device.BootId()),
      bootDate(device.UtcNow() - device.SinceBoot()),
      offset(TimeSpan::FromTicks(engine::ParseLong(preferences.GetString(SAVE_TrustedClockOffset)).value_or(0))) {
    const bool sameBoot = !bootId.empty() && bootId == preferences.GetString(SAVE_TrustedClockBootId);
    if (sameBoot) bootDate = DateTime::FromXml(preferences.GetString(SAVE_TrustedClockBootDate)).value_or(bootDate);
    Remember();
}

DateTime LocalTrustedClock::UtcNow() {
    const DateTime now = device.UtcNow();
    const TimeSpan change = (now - device.SinceBoot()) - bootDate;
    const bool clockWasSet = change.Abs() > kTolerance;
    if (clockWasSet) {
        offset -= change;
        bootDate += change;
    }
    // A full reset of the game deletes every preference, but the timestamps written after it still hold the offset.
    if (clockWasSet || !OffsetIsStored()) Remember();
    return now + offset;
}

// Asked at every frame: the store is searched only after something may have left it.
bool LocalTrustedClock::OffsetIsStored() {
    if (storedAt == preferences.Removals()) return true;
    if (!preferences.HasKey(SAVE_TrustedClockOffset)) return false;
    storedAt = preferences.Removals();
    return true;
}

// No flush is needed: these reach the file together with the first timestamp that depends on them.
void LocalTrustedClock::Remember() {
    preferences.SetString(SAVE_TrustedClockOffset, std::to_string(offset.Ticks()));
    preferences.SetString(SAVE_TrustedClockBootId, bootId);
    preferences.SetString(SAVE_TrustedClockBootDate, bootDate.ToXml());
    storedAt = preferences.Removals();
}

}  // namespace platform
