/*
 * Compares the device's UTC offset with two bands of hours and keeps the verdict. The offset must
 * be read before a zone is tested against it.
 */
#include "game/services/device/LocationFilter.h"

#include "platform/Services.h"

namespace game {

REGISTER(LocationFilter);

bool LocationFilter::DetectZone::Test(int timeZone) {
    const bool isInside = timeZone1.CheckBounds(timeZone) || timeZone2.CheckBounds(timeZone);
    state = isInside ? LocationTargetStatus::Inside : LocationTargetStatus::Outside;
    return isInside;
}

void LocationFilter::OnStart() {
    UpdateTimeZone();
    if (autoStart) CheckTimeZone(targetZone);
}

void LocationFilter::UpdateTimeZone() {
    LastTimezone = platform::Get().device.UtcOffset().Hours();
}

bool LocationFilter::CheckTimeZone(DetectZone& zone) {
    const bool isInside = zone.Test(LastTimezone);
    // Outside can still become Inside, but not the reverse. The zone's own state and the returned
    // value always follow the latest test.
    if (!Verdict()) state = zone.state;
    return isInside;
}

bool LocationFilter::StartLocationCheck(DetectZone& zone) {
    UpdateTimeZone();
    return CheckTimeZone(zone);
}

}  // namespace game
