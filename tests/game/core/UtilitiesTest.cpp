/*
 * Checks the small value and text helpers against known answers, mostly on the engine fixture,
 * whose Wait moves the time that Timer reads. Helpers that keep state between calls, such as the
 * kept angle and the countdown and timer texts, are compared reading by reading with the plain
 * function that computes afresh, so one object has to live through a whole sequence. Random
 * helpers are drawn many times and judged by counts and bounds. The log test runs without the
 * fixture.
 */
#include "game/base/DevLog.h"
#include "game/base/utility/AppVersion.h"
#include "game/base/utility/ArrayExtensions.h"
#include "game/base/utility/EnumExtensions.h"
#include "game/base/utility/KeptAngle.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/base/utility/StringCaseUtility.h"
#include "game/base/utility/StringUnformat.h"
#include "game/base/utility/UtilityExtensions.h"
#include "game/base/values/ColorHSV.h"
#include "game/base/values/CountdownText.h"
#include "game/base/values/MinMax.h"
#include "game/base/values/MutatingFloat.h"
#include "game/base/values/Percentage.h"
#include "game/base/values/TimeFormatter.h"
#include "game/base/values/TimeSpanSerializable.h"
#include "game/base/values/Timer.h"
#include "game/base/values/TimerText.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Utilities = EngineTest;

// Both combines A and B (1 | 2), Top is bit 30 and All is the 31 low bits, so the flag tests can
// tell single bits from combinations.
NAMED_ENUM(Flags, None = 0, A = 1, B = 2, Both = 3, C = 4, Top = 1073741824, All = 2147483647);

// Each answer must be the very float that the arctangent gives, through repeats and changes alike.
TEST_F(Utilities, KeptAngleIsTheAngleOfTheLatestDirection) {
    KeptAngle kept;
    // Zero and minus zero compare equal, yet a two-argument arctangent gives half turns of
    // opposite sign for (-1, 0) and (-1, -0), so an answer kept under an == comparison would be
    // wrong here. 4.0000005f is the next float above 4, the smallest change possible.
    const std::vector<Vec2> directions{{3, 4}, {3, 4},         {-1, 0}, {-1, -0.0f},     {-1, -0.0f}, {-1, 0},
                                       {0, 0}, {-0.0f, -0.0f}, {0, 0},  {3, 4.0000005f}, {3, 4},      {3, 4}};
    // Bits are compared because == would let 0 pass for -0.
    const auto bitsOf = [](float angle) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &angle, sizeof bits);
        return bits;
    };
    for (const Vec2 direction : directions)
        EXPECT_EQ(bitsOf(kept.Of(direction)), bitsOf(AngleOf(direction))) << direction.x << ", " << direction.y;
}

TEST_F(Utilities, TimeTexts) {
    // Part seconds count up to the next whole one: 59.2 reads as a full minute, and 3599.5 below
    // as a full hour.
    EXPECT_EQ(TimeFormatter::FloatToTime(59.2f), "1:00");
    EXPECT_EQ(TimeFormatter::FloatToCountdown(3599.5f), "1:00:00");
    EXPECT_EQ(TimeFormatter::FloatToCountdown(-90), "0:00");
    EXPECT_EQ(TimeFormatter::FloatToCountdown(-90, true), "-1:30");
    EXPECT_EQ(TimeFormatter::FloatToTimeFormat(3725), "1:02:05");
    EXPECT_EQ(TimeFormatter::Format(TimeSpan::FromHours(1)), "-");

    const auto format = [](double minutes, bool clock = false) {
        return TimeFormatter::Format(TimeFormatting{}, TimeSpan::FromMinutes(minutes), clock);
    };
    // Under an hour, minutes and seconds are shown. Above it the remainder is dropped, so 125
    // minutes read as 2 h and 76 hours as 3 days. Days do not begin at 24 hours: 24.5 hours still
    // read as 24 h.
    EXPECT_EQ(format(59.5), "59:30");
    EXPECT_EQ(format(125), "2 h");
    EXPECT_EQ(format(24 * 60 + 30), "24 h");
    EXPECT_EQ(format(76 * 60), "3 days");
    EXPECT_EQ(format(105, true), "01:45:00");
}

// Read every frame, across whole seconds, the hour, zero and jumps either way, it says what a fresh format says.
TEST_F(Utilities, CountdownTextReadsAsAFreshFormatEveryFrame) {
    for (const bool canBecomeNegative : {false, true}) {
        CountdownText countdown;
        std::vector<float> times;
        // Sixty readings a second give long runs that share one text, which is where a kept text
        // gets reused.
        for (float time = 3601.5f; time > 3598; time -= 1.0f / 60) times.push_back(time);
        for (float time = 2.2f; time > -2.5f; time -= 1.0f / 60) times.push_back(time);
        for (const float jump : {59.0f, 59.5f, -59.0f, 7200.0f, 0.0f, -0.0f, -3600.25f, 0.001f, 59.0f})
            times.push_back(jump);
        int changes = 0;
        std::string last;
        for (const float time : times) {
            const std::string& text = countdown.Of(time, canBecomeNegative);
            ASSERT_EQ(text, TimeFormatter::FloatToCountdown(time, canBecomeNegative)) << time;
            // The exchange returns the previous text while storing the new one, so the first
            // reading counts as a change too.
            changes += std::exchange(last, text) != text;
        }
        EXPECT_GT(changes, 10);
    }
}

// Read every frame in either of a boost timer's formats, across whole seconds, the hour, zero and jumps, it says what
// a fresh format says.
TEST_F(Utilities, TimerTextReadsAsAFreshFormatEveryFrame) {
    TimerText timer;
    std::vector<float> times;
    for (float time = 3601.5f; time > 3598; time -= 1.0f / 60) times.push_back(time);
    for (float time = 61.2f; time > -1.5f; time -= 1.0f / 60) times.push_back(time);
    for (const float jump : {59.0f, 59.9996f, 60.0f, 59.5f, 7200.0f, 0.0f, -0.0f, 0.0004f, 0.0006f, 86400.5f, 3.0f})
        times.push_back(jump);
    int changes = 0;
    std::string last;
    // The first format comes back last, so a text kept for one format must not answer for another.
    for (const std::string_view format : {"mm:SS", "hh:MM:SS", "mm:SS"}) {
        for (const float time : times) {
            const std::string& text = timer.Of(time, format);
            ASSERT_EQ(text, TimeFormatter::FloatToTimeFormat(time, format)) << time << ' ' << format;
            changes += std::exchange(last, text) != text;
        }
    }
    EXPECT_GT(changes, 100);
}

TEST_F(Utilities, TimerLatchesUntilStartedAgain) {
    // With true as the second argument the timer reports done before its first start.
    Timer timer(2, true);
    EXPECT_TRUE(timer.IsDone());
    timer.Start();
    Wait(1);
    EXPECT_FALSE(timer.IsDone());
    EXPECT_NEAR(timer.LerpValue(), 0.5, 0.02);
    Wait(1.1);
    // Running out does not stop the timer: 2.1 seconds into a length of 2 it is both done and
    // running.
    EXPECT_TRUE(timer.IsDone() && timer.IsRunning());
}

TEST_F(Utilities, RangesAndChances) {
    std::map<int, int> exclusive, inclusive;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        ++exclusive[MinMaxInt(0, 3).GetRandom()];
        ++inclusive[MinMaxInt(0, 3).GetRandomInclusive()];
        hits += Percentage(25).Test();
    }
    EXPECT_EQ(exclusive.size(), 3u);
    EXPECT_EQ(inclusive.size(), 4u);
    // 2000 draws at 25 percent average 500 with a standard deviation near 19, so a margin of 70
    // rarely fails by chance.
    EXPECT_NEAR(hits, 500, 70);
    // Halves go to the even neighbour: 2.5 becomes 2, and 3.5 becomes 4.
    EXPECT_EQ(MinMaxInt(0, 4).Lerp(0.625f), 2);
    EXPECT_EQ(MinMaxInt(0, 4).Lerp(0.875f), 4);
    EXPECT_EQ(Percentage(12.5f).Percent(), 12);

    MutatingInt wandering(0, 10, 2);
    for (int i = 0; i < 200; ++i) {
        const int before = wandering.GetValue();
        const int after = wandering.Mutate();
        EXPECT_TRUE(after >= 0 && after < 10 && std::abs(after - before) <= 2) << before << " to " << after;
    }

    ContentNode node;
    node.kind = ContentNode::Kind::Scalar;
    EXPECT_EQ(node.WithText("1.5h").As<TimeSpanSerializable>().Seconds(), 5400);
    // A number without a unit is refused, not read as seconds.
    EXPECT_THROW(node.WithText("90").As<TimeSpanSerializable>(), ContentError);
}

TEST_F(Utilities, Lists) {
    std::vector<int> slots{0, 1, 0, 2, 3};
    // Zeros count as empty slots: the others move to the front in their old order, and their
    // number is returned.
    EXPECT_EQ(FrontSort(slots), 3);
    EXPECT_THAT(slots, ElementsAre(1, 2, 3, 0, 0));
    std::vector<int> inPlace{4, 5, 0, 6, 0};
    EXPECT_EQ(FrontSort(inPlace), 3);
    EXPECT_THAT(inPlace, ElementsAre(4, 5, 6, 0, 0));
    // The range is half open: positions 1 to 3 hold 2, 3, 0 and become 0, 2, 3, while both ends
    // stay.
    SortCW(slots, std::less(), 1, 4);
    EXPECT_THAT(slots, ElementsAre(1, 0, 2, 3, 0));

    std::vector<int> removed;
    // Shrinking takes items off the back and reports 3 and 2, but not the zeros beside them.
    ResizeArrayTo(
        slots, 1, [] { return 9; }, [&](int item) { removed.push_back(item); });
    EXPECT_THAT(removed, ElementsAre(3, 2));

    Allow("empty collection");
    EXPECT_EQ(GetRandom(std::vector<int>{}), 0);
}

TEST_F(Utilities, FlagsOfAnEnumeration) {
    using enum Flags;
    EXPECT_THAT(EnumExtensions::GetFlagValues<Flags>(), ElementsAre(A, B, C, Top));
    // Seven is 1 + 2 + 4. The combined name Both stands in for A and B here, while the individual
    // flags below split it.
    EXPECT_THAT(EnumExtensions::GetFlags(Flags{7}), ElementsAre(Both, C));
    EXPECT_THAT(EnumExtensions::GetIndividualFlags(Flags{7}), ElementsAre(A, B, C));
    EXPECT_THAT(EnumExtensions::GetFlags(None), ElementsAre(None));
    // Bit 8 belongs to no declared name except as a part of All, which 8 does not contain.
    EXPECT_THAT(EnumExtensions::GetFlags(Flags{8}), IsEmpty());
    EXPECT_EQ(EnumExtensions::ToEnum("both", None), None);
    EXPECT_TRUE(IsInLayerMask(1 << 9, 9) && !IsInLayerMask(1 << 9, 8));
    EXPECT_FALSE(IsInLayerMask(-1, 31));
}

TEST_F(Utilities, Texts) {
    using enum StringCaseUtility::StringCases;
    // Capitalized raises the letter after an apostrophe and Title does not. The alternating case
    // raises even positions, counting spaces and punctuation, and counts the two-byte é as one
    // character.
    const std::pair<StringCaseUtility::StringCases, const char*> cases[] = {
        {lower, "él's isle. bye"},       {UPPER, "ÉL'S ISLE. BYE"},     {Capitalized, "Él'S Isle. Bye"},
        {Title, "Él's Isle. Bye"},       {Sentences, "Él's isle. Bye"}, {FirstToUpper, "Él's iSle. bye"},
        {aLtErNaTiNg, "Él's iSlE. bYe"},
    };
    for (const auto& [stringCase, text] : cases)
        EXPECT_EQ(StringCaseUtility::ConvertCase("él's iSle. bye", stringCase), text);
    EXPECT_EQ(StringCaseUtility::ConvertCase("one.\ttwo;  three!\n", Sentences), "One.Two;  Three!\n");

    // Results are ordered by placeholder number, not by place in the text, so 30 for {0} comes
    // first.
    EXPECT_THAT(StringUnformat::Unformat("Wave (12) of 30", "Wave ({1}) of {0}"), ElementsAre("30", "12"));
    EXPECT_THAT(StringUnformat::Unformat("x", "Wave {0}"), IsEmpty());
    // An unreadable part becomes 0 and a fourth part is dropped.
    EXPECT_EQ(AppVersion::FromVersionString("1.x.4.9").VersionString(), "1.0.4");
    EXPECT_EQ(AppVersion::FromVersionString("2").VersionString(), "2.0.0");
}

TEST_F(Utilities, ColoursSurviveTheTripThroughHue) {
    // The last colour is a grey, whose equal channels leave no hue to compute.
    for (const unsigned rgb : {0xff8a4au, 0xa6e84au, 0x4db8ffu, 0xff5fb0u, 0x777777u}) {
        const Color color = Color::Hex(rgb);
        const Color error = ColorHSV::FromColor(color).ToColor() - color;
        EXPECT_LT(std::abs(error.r) + std::abs(error.g) + std::abs(error.b), 1e-4) << std::hex << rgb;
    }
}

TEST(DevLog, NeverLosesAnErrorLineAndKeepsDebugLinesSilent) {
    std::vector<std::string> lines;
    // The capture writes into lines by reference, so lines is declared first and outlives it.
    const Log::Capture capture([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    DevLog::LogError(nullptr, "a {0}", 1);
    // One argument cannot fill {1}, so the raw text is kept with a marker. Without arguments, as
    // in the next call, braces pass through untouched.
    DevLog::LogError(nullptr, "b {1}", 1);
    DevLog::LogError(nullptr, "c {0}");
    DevLog::LogWarning(nullptr, "d");
    EXPECT_THAT(lines, ElementsAre("[QV7]: a 1", "[QV7]: b {1} INVALID PARAMS COUNT!", "[QV7]: c {0}"));
}

}  // namespace
}  // namespace game
