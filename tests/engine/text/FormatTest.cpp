/*
 * Checks number, pattern and UTF-8 text handling, largely through tables of inputs paired with
 * exact expected strings. Patterns are exercised through Format, FormatTo and TryFormatTo, while
 * number shaping and parsing are also called directly, so a failure in a pattern test alone points
 * at the pattern handling. Larger sets of generated numbers are compared with the C library's
 * printing and parsing, or sent to text and back. Their generators have fixed seeds, so a failing
 * value comes up again on the next run.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"
#include "engine/time/TimeSpan.h"

namespace engine {
namespace {

// Has a ToString overload beside it, so it formats as "Gold"; the enum without one formats as its
// underlying number, 7.
enum class Named { Gold };
enum class Unnamed { Seven = 7 };

std::string_view ToString(Named) {
    return "Gold";
}

TEST(Format, FillsPadsAndEscapes) {
    EXPECT_EQ(Format("{1}{{{0}}}{1}", 7, "x"), "x{7}x");
    // A positive width pads on the left and a negative one on the right. Width counts characters,
    // not bytes: "é" takes two bytes yet still gets two spaces to fill three places.
    EXPECT_EQ(Format("[{0,5:0.0}][{1,-3}]", 2.25f, "é"), "[  2.3][é  ]");
    EXPECT_EQ(Format("{0} {1} {2} {3}{4}", true, Named::Gold, Unnamed::Seven, TimeSpan::FromMinutes(1), nullptr),
              "True Gold 7 00:01:00");
    // Surplus arguments are ignored, whereas a placeholder without an argument is an error.
    EXPECT_EQ(Format("no value", 1), "no value");
}

TEST(Format, AFaultyPatternFailsAndAppendsNothing) {
    for (const char* pattern : {"a{1}", "a{0", "a}", "{}", "{-0}", "{x}", "{0,}", "{0,99999999}", "a{0:D}", "{0:Q}"}) {
        // Several patterns have a literal "a" before the fault, so text already appended must be
        // taken back for "kept" to remain alone.
        std::string out = "kept";
        EXPECT_THROW(FormatTo(out, pattern, 1.5), FormatError) << pattern;
        EXPECT_EQ(out, "kept");
    }
}

TEST(Format, ShapesNumbers) {
    // Whether a value came as float or double matters: 12345678.f has more than seven digits and
    // turns to an exponent, while a double gets fifteen, which makes 0.1 + 0.2 show as 0.3. Halves
    // go away from zero, and the half is judged on the shortened decimal: 2.675 is stored slightly
    // below that, yet gives 2.68. A negative that rounds to zero loses its sign.
    const struct {
        Number number;
        const char* spec;
        const char* text;
    } cases[] = {
        {INT64_MIN, "", "-9223372036854775808"},
        {1200, "", "1200"},
        {0.1f, "", "0.1"},
        {1234567.f, "", "1234567"},
        {12345678.f, "", "1.234568E+07"},
        {0.1 + 0.2, "", "0.3"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {-0.04, "0.0", "0.0"},
        {7, "00", "07"},
        {123, "00", "123"},
        {2.675, "0.00", "2.68"},
        {999.996, "0.##", "1000"},
        {1.5, "0.##", "1.5"},
        {0.5, "#.#", ".5"},
        {1234567, "#,##0", "1,234,567"},
        {0.256f, "x0.0%", "x25.6%"},
        {-5, "+0;(0);none", "(5)"},
        {0, "+0;(0);none", "none"},
        {0.125, "F2", "0.13"},
        {0.004, "F2", "0.00"},
        {999999.5, "N0", "1,000,000"},
        {-5, "D2", "-05"},
        {255, "X4", "00FF"},
        {0.125f, "P0", "13 %"},
        {1234.5, "G3", "1.23E+03"},
        {1234.5, "E2", "1.23E+003"},
        {-INFINITY, "0.0", "-Infinity"},
    };
    for (const auto& [number, spec, text] : cases) EXPECT_EQ(FormatNumber(number, spec), text) << spec;
}

// Whichever way a number is taken apart, what is shown is the number rounded to 15 digits.
TEST(NumberText, ShownNumbersAreTheValueRoundedToFifteenDigits) {
    std::mt19937_64 random(17);
    std::vector<double> values = {2.675,  99.995, 0.1 + 0.2, 1e15, 1.5e16, 123456789012345.0, 0.00123, -0.5,
                                  1e-300, 1e300,  5e-324,    -0.0, 1e21,   123.456e-10};
    for (int i = 0; i < 3000; ++i) {
        // Random bits reach the whole exponent range, including infinities and NaN, which the loop
        // below skips.
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(static_cast<double>(random() % 100'000'000'000'000) / 100);
        values.push_back(static_cast<double>(random() >> 11));
        // Scales a 53-bit integer down by up to 2^69 and cuts it to two decimals, giving short
        // decimals of widely varying size.
        values.push_back(
            std::trunc(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 70)) * 100) / 100);
    }
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        std::array<char, 64> exact{};
        // The absolute value keeps a minus sign from shifting the positions: index 0 is the first
        // digit, 1 the point and 2 to 15 the next fourteen, so the sixteenth digit is at index 16.
        std::snprintf(exact.data(), exact.size(), "%.40e", std::abs(value));
        // An exact half in the sixteenth digit goes up here and to even in the C library.
        const std::string_view beyond = std::string_view(exact.data()).substr(16, 26);
        if (beyond.find_first_not_of('0', 1) == std::string_view::npos && beyond.front() == '5') continue;
        std::array<char, 64> rounded{};
        std::snprintf(rounded.data(), rounded.size(), "%.15g", value);
        // Both texts are read back before comparing, so differences in notation, such as the
        // exponent's form, do not count.
        EXPECT_EQ(ParseDouble(FormatNumber(value, "G")), std::strtod(rounded.data(), nullptr)) << exact.data();
    }
}

TEST(NumberText, AnotherLanguagesMarksReplaceOnlyThePointAndTheGroups) {
    const NumberSeparators spanish{",", "."};
    const struct {
        Number number;
        const char* spec;
        const char* text;
    } cases[] = {
        {1200, "N0", "1.200"},
        {1234567.891, "N2", "1.234.567,89"},
        {2.5, "F2", "2,50"},
        {1.5, "0.#", "1,5"},
        {1234567, "#,##0", "1.234.567"},
        {0.125f, "P1", "12,5 %"},
        {12345678.f, "", "1,234568E+07"},
        {0.5, "'.'0", ".1"},
        {7, "00", "07"},
    };
    // In the quoted-point case the point is literal text and stays a point, while 0.5 rounds to 1,
    // giving ".1".
    for (const auto& [number, spec, text] : cases) {
        std::string out;
        EXPECT_TRUE(AppendNumber(out, number, spec, spanish));
        EXPECT_EQ(out, text) << spec;
    }
    std::string out;
    const FormatArgument argument(1200.5);
    EXPECT_TRUE(TryFormatTo(out, "{0:N1} and {0:N1}", {&argument, 1}, spanish));
    EXPECT_EQ(out, "1.200,5 and 1.200,5");
    EXPECT_EQ(Format("{0:N1}", 1200.5), "1,200.5") << "the plain marks by default";
}

TEST(NumberText, SavedTextIsShortWhereItCanBeAndAlwaysExact) {
    EXPECT_EQ(RoundTripText(0.1f), "0.1");
    // A third needs nine digits to come back as the same float, where 0.1f is already exact with
    // one.
    EXPECT_EQ(RoundTripText(1.f / 3), "0.333333343");
    EXPECT_EQ(RoundTripText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(RoundTripText(-INFINITY), "-INF");
    EXPECT_TRUE(std::isnan(ParseDouble(RoundTripText(NAN)).value()));

    std::mt19937_64 random(1);
    for (int i = 0; i < 20'000; ++i) {
        const auto wide = std::bit_cast<double>(random());
        const auto narrow = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // NaN never equals itself, so the comparison below would fail even after a correct round
        // trip.
        if (std::isnan(wide) || std::isnan(narrow)) continue;
        ASSERT_EQ(ParseDouble(RoundTripText(wide)), wide);
        ASSERT_EQ(ParseFloat(RoundTripText(narrow)), narrow);
    }
}

TEST(NumberText, ParsingTakesAllOrNothing) {
    EXPECT_EQ(ParseInt("+12"), 12);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.f);
    for (const char* text : {"", "-", "+-1", " 1", "1 ", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {".", "1,5", "1e", "1e99", "inf", "0x10"}) EXPECT_FALSE(ParseFloat(text)) << text;
    // Tiny values count while they can be told from zero, and a written zero always does.
    EXPECT_EQ(ParseDouble("1e-310"), 1e-310);
    // 1e-45 rounds to the smallest float, about 1.4e-45; 1e-46 is under half of that and would
    // become zero, so it is refused.
    EXPECT_EQ(ParseFloat("1e-45"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(ParseDouble("0e9999"), 0.0);
    for (const char* text : {"1e-400", "1e309", "0x1p3", "1e+", "1.5.2", "--1", "1e5 "})
        EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_FALSE(ParseFloat("1e-46"));
}

// Short decimals take a quicker road than the C library's; it must land on the same value, at the edges of what it
// takes (2^24 and 10^10 for a float, 2^53 and 10^22 for a double) and past them.
TEST(NumberText, ShortDecimalsParseAsTheCLibraryDoes) {
    std::mt19937 random(7);
    const auto decimal = [&](int mostDigits) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % static_cast<unsigned>(mostDigits));
        // A point at 0 gives text like ".5"; one equal to the digit count is never reached in the
        // loop, leaving a whole number.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 51) - 25);
        return text;
    };
    for (int i = 0; i < 200'000; ++i) {
        const std::string narrow = decimal(10);
        ASSERT_EQ(ParseFloat(narrow), std::strtof(narrow.c_str(), nullptr)) << narrow;
        const std::string wide = decimal(18);
        ASSERT_EQ(ParseDouble(wide), std::strtod(wide.c_str(), nullptr)) << wide;
    }
    // 16777217 and 9007199254740993 lie exactly halfway between two neighbouring floats and
    // doubles respectively, where rounding is easiest to get wrong.
    for (const char* text : {"16777216", "16777217", "16777219", "0.16777217", "1677721.7e-10", "9007199254740993",
                             "9007199254740992e-22", "1e22", "1e23", "0.3", "2.5e-10", "7e10", "-0", "-0.0e5"}) {
        EXPECT_EQ(ParseFloat(text), std::strtof(text, nullptr)) << text;
        EXPECT_EQ(ParseDouble(text), std::strtod(text, nullptr)) << text;
    }
    // Negative zero compares equal to zero, so the checks above cannot notice a lost sign.
    EXPECT_TRUE(std::signbit(*ParseFloat("-0")));
}

TEST(Utf8, StepsByCodePointsAndSurvivesMalformedBytes) {
    std::string text;
    for (const char32_t codePoint : std::u32string_view(U"aé€😀")) utf8::Append(text, codePoint);
    EXPECT_EQ(text, "aé€😀");
    EXPECT_EQ(utf8::Utf16Length(text), 5U);
    // "a" takes one byte and "é" two, so "€" starts at byte 3 and its three bytes end at 6.
    std::size_t position = 3;
    EXPECT_EQ(utf8::Next(text, position), U'€');
    EXPECT_EQ(position, 6U);
    utf8::DropLast(text);
    EXPECT_EQ(text, "aé€");

    EXPECT_TRUE(utf8::IsValid("\uFFFD"));
    // In order: a lone continuation byte, a cut-off sequence, an overlong zero, an encoded
    // surrogate, and a byte UTF-8 never uses.
    for (const char* bad : {"\x80", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(utf8::IsValid(bad));
}

}  // namespace
}  // namespace engine
