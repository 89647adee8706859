/*
 * Plays a table of absences on a hand-driven clock and checks how much trusted time each one
 * yields. Readings pass from the device clock through the away clock to the trusted clock. The
 * rows share these objects, so each row measures from its own first reading, and date shifts of
 * earlier rows carry over.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/time/WallClock.h"
#include "platform/local/LocalTrustedClock.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// A device whose time since boot stops while it sleeps, read by the trusted clock through the away clock.
struct AwayClockTest : testing::Test {
    engine::TemporaryFolder folder;
    engine::Preferences preferences{folder.Path(), engine::Durability::Unsynced};
    engine::ManualClock device{DateTime(2026, 3, 1)};
    engine::AwayClock away{device};
    LocalTrustedClock trusted{away, preferences};

    // Moves the date without Advance, so a negative span sets it back.
    void Sleep(TimeSpan span) { device.SetUtcNow(device.UtcNow() + span); }
};

TEST_F(AwayClockTest, TimeAwayCountsWhetherTheDeviceSleptOrNotAndASetClockNever) {
    struct Case {
        const char* what;
        bool away;
        TimeSpan awake;
        TimeSpan slept;
        TimeSpan trustedGain;
    };
    // The first row gains 10 + 50 = 60 minutes. In the third the date ends up behind, so only the
    // 10 minutes awake count.
    const Case cases[] = {
        {"away for an hour, most of it asleep", true, TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(50),
         TimeSpan::FromHours(1)},
        {"away, awake all the time", true, TimeSpan::FromHours(1), {}, TimeSpan::FromHours(1)},
        {"the date set back while away", true, TimeSpan::FromMinutes(10), -TimeSpan::FromHours(3),
         TimeSpan::FromMinutes(10)},
        {"the date set ahead while playing", false, TimeSpan::FromMinutes(10), TimeSpan::FromHours(3),
         TimeSpan::FromMinutes(10)},
    };
    for (const Case& each : cases) {
        const DateTime before = trusted.UtcNow();
        if (each.away) away.Leave();
        device.Advance(each.awake);
        Sleep(each.slept);
        if (each.away) away.Return();
        EXPECT_EQ(trusted.UtcNow() - before, each.trustedGain) << each.what;
        // Coming back again, or reading again, pays nothing more.
        away.Return();
        device.Advance(TimeSpan::FromMinutes(1));
        // Still measured from the same start: the first row now expects 61 minutes.
        EXPECT_EQ(trusted.UtcNow() - before, each.trustedGain + TimeSpan::FromMinutes(1)) << each.what;
    }
}

}  // namespace
}  // namespace platform
