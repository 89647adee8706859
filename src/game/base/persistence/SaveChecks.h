#pragma once

#include "game/Prelude.h"

// The checks on load that loading a record applies field by field: numbers that are no finite number, amounts below
// zero, and moments that lie past the trusted clock by more than a day.
namespace game::SaveChecks {

// The saved dates that say when something happened. One that lies ahead of the trusted clock was written
// under a clock set forward, or is damaged, and would make a wait longer than its length. The gift chest and
// the daily deal are left to their controllers, which bring such a date back to now and so keep the wait whole.
inline constexpr std::array<std::string_view, 7> kPastMoments{
    "lastDailyReward", "starterPackOfferStarted",       "offerStarted",   "lastUserPermissionRequest",
    "lastCheck",       "lastPlatformPermissionRequest", "lastTowerSpawn",
};

// Later dates in saved records are refused.
DateTime LatestSoundDate();

}  // namespace game::SaveChecks
