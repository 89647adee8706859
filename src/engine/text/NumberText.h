#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Numbers to text and back. Saves, logs and reports always write a point for decimals and a comma between
// thousands; text that the player reads may use the marks of the language instead.
namespace engine {

// The marks that stand between a number's whole part and its decimals, and between its groups of thousands.
struct NumberSeparators {
    std::string_view decimal = ".";
    std::string_view group = ",";
};

// Any number, remembering its type, since that decides how many of its digits mean something.
struct Number {
    template <std::signed_integral T>
    Number(T number) : value(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T>
    Number(T number) : value(static_cast<std::uint64_t>(number)) {}
    Number(float number) : value(number) {}
    Number(double number) : value(number) {}

    std::variant<std::int64_t, std::uint64_t, float, double> value;
};

// Appends `number` shaped by `spec`, or returns false when that does not suit it. A float counts with 7
// significant digits and a double with 15, halves round away from zero, and a zero never shows a minus.
//
// Standard specs are a letter and an optional precision: G general (the default), F fixed, N fixed with groups,
// P percent, E exponent, R round trip, and for integers D padded and X hexadecimal.
// Anything else is a picture such as "00", "0.##" or "#,##0": 0 is a digit, # is a digit where needed, a comma
// turns groups on, % multiplies by 100, and other characters are copied. Pictures for negative numbers and for
// zero may follow after semicolons.
bool AppendNumber(std::string& out, Number number, std::string_view spec = {}, const NumberSeparators& separators = {});

// The text for saves, which reads back as exactly the same value. Special values are "INF", "-INF" and "NaN".
std::string RoundTripText(float value);
std::string RoundTripText(double value);

// These take the whole text or nothing: an optional sign, no spaces, no groups, and a value within range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
