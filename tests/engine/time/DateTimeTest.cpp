/*
 * Pins exact results of the date, time span and system clock types: calendar facts, arithmetic,
 * and the XML and packed forms. Nearly everything is measured from one fixed UTC Monday, so the
 * expected ticks and strings can be written out in full. Only the clock check depends on when it
 * runs.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/WallClock.h"

namespace engine {
namespace {

const DateTime kMonday(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc);

TEST(DateTime, KnowsTheCalendar) {
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime::UnixEpoch(), DateTime(1970, 1, 1));
    EXPECT_EQ(kMonday.DayOfWeek(), DayOfWeek::Monday);
    // 4 January 2026 is a Sunday, so the week is numbered from Sunday as 0.
    EXPECT_EQ(static_cast<int>(kMonday.AddDays(-1).DayOfWeek()), 0);
    EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 2, 28, 13, 4, 5).AddDays(1).ToString("yyMMddHHmmss"), "240229130405");
    EXPECT_EQ(kMonday.Date(), DateTime(2026, 1, 5));
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTime) {
    EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
    EXPECT_EQ(kMonday.AddSeconds(-1e300), DateTime::Min());
    EXPECT_EQ(kMonday - TimeSpan::Min(), DateTime::Max());
    EXPECT_EQ(kMonday.AddSeconds(NAN), kMonday);
    // Min plus 24 hours is 2 January of year 1, which lies 739619 days and 9 hours before kMonday.
    // Days() cuts towards zero; rounding down would give -739620.
    EXPECT_EQ((DateTime::Min().AddHours(24) - kMonday).Days(), -739619);
    EXPECT_EQ(TimeSpan::Max() + TimeSpan::FromTicks(1), TimeSpan::Max());
}

TEST(DateTime, XmlAndPackedFormsKeepTheInstantAndTheKind) {
    const TimeSpan offset = TimeSpan::FromHours(-3.5);
    const std::pair<DateTime, std::string> cases[] = {
        {DateTime::Min(), "0001-01-01T00:00:00"},
        {DateTime::Max(), "9999-12-31T23:59:59.9999999"},
        {kMonday.AddMilliseconds(250), "2026-01-05T09:00:00.25Z"},
        {kMonday.ToLocal(offset), "2026-01-05T05:30:00-03:30"},
    };
    for (const auto& [time, xml] : cases) {
        EXPECT_EQ(time.ToXml(), xml);
        EXPECT_EQ(DateTime::FromXml(xml).value().ToXml(), xml);
        // A local time is packed as its UTC ticks without the offset, so the reader has to supply
        // the offset again.
        EXPECT_EQ(DateTime::FromPacked(time.ToPacked(), offset).ToXml(), xml);
    }
    // The kind sits above the ticks: UTC sets bit 62 and local sets the top bit, which is what
    // adding INT64_MIN does.
    EXPECT_EQ(kMonday.ToPacked(), kMonday.Ticks() + (1LL << 62));
    EXPECT_EQ(kMonday.ToLocal(offset).ToPacked(), kMonday.Ticks() + INT64_MIN);
}

TEST(DateTime, RejectsMalformedXml) {
    for (const char* text : {"", "2026-01-05", "2026-02-30T00:00:00", "0000-01-01T00:00:00", "2026-01-05T09:00:00.",
                             "2026-01-05T09:00:00Zx", "2026-01-05T09:00:00+99:00", "2026-01-05 09:00:00"}) {
        EXPECT_FALSE(DateTime::FromXml(text)) << text;
    }
}

TEST(TimeSpan, RoundsToMillisecondsAndSplitsIntoSignedParts) {
    // 1.5 ms rounds to 2 ms, at 10,000 ticks to the millisecond.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0015).Ticks(), 20'000);
    const TimeSpan span = TimeSpan::FromSeconds(-90'125.5);
    // 90,125.5 s is 86,400 + 3,600 + 120 + 5.5, and every part carries the sign of the whole.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -1, -2, -5));
    EXPECT_EQ(span.ToString(), "-1.01:02:05.5000000");
}

TEST(SystemClock, AgreesWithTheSystem) {
    const double seconds = (SystemClock().UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
    EXPECT_NEAR(seconds, static_cast<double>(std::time(nullptr)), 60);
}

}  // namespace
}  // namespace engine
