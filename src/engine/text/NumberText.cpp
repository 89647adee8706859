#include "engine/text/NumberText.h"

#include <fmt/format.h>

#include <locale.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <span>

namespace engine {
namespace {

template <class T>
constexpr int kShownDigits = std::same_as<T, float> ? 7 : 15;
template <class T>
constexpr int kExactDigits = std::numeric_limits<T>::max_digits10;
constexpr int kIntegerDigits = 20;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultExponentDecimals = 6;
constexpr int kSmallestPlainExponent = -4;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Formats and reads numbers with a point, whatever locale the process was given, for as long as it lives. The C
// library is used because it converts exactly on both platforms, where the standard library's float conversions
// are not to be had everywhere.
class PlainLocale {
public:
    PlainLocale() : previous(uselocale(Plain())) {}
    ~PlainLocale() { uselocale(previous); }
    PlainLocale(const PlainLocale&) = delete;
    PlainLocale& operator=(const PlainLocale&) = delete;

private:
    static locale_t Plain() {
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
        return plain;
    }

    locale_t previous;
};

// Writes `value` as "-d.ddde+xx" with `decimals` digits after the point, correctly rounded.
std::string_view Scientific(std::span<char> buffer, double value, int decimals) {
    const PlainLocale plain;
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", decimals, value);
    return {buffer.data(), static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(buffer.size()) - 1))};
}

// Most numbers that content and saves hold have few digits, such as "0.25" or "-12.5e3": their digits as a whole
// number and their power of ten are then both exact in T, and one multiplication or division, which rounds once,
// gives the nearest value, as the C library's conversion would. None for any other text.
template <std::floating_point T>
std::optional<T> ParseShortDecimal(std::string_view text) {
    // Up to 2^24 and 10^10 for a float, 2^53 and 10^22 for a double.
    constexpr std::uint64_t kLargestDigits = std::uint64_t{1} << std::numeric_limits<T>::digits;
    constexpr int kLargestPower = std::same_as<T, float> ? 10 : 22;
    static constexpr auto kPowers = [] {
        std::array<T, kLargestPower + 1> powers{};
        T power = 1;
        for (T& each : powers) {
            each = power;
            power *= 10;
        }
        return powers;
    }();

    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++at;
    std::uint64_t digits = 0;
    int wholeDigits = 0;
    int decimals = 0;
    int significant = 0;
    const auto takeDigits = [&](int* counted) {
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            ++*counted;
            if (digits == 0 && text[at] == '0') continue;
            // More digits than the whole number can hold take the long way.
            if (++significant > 19) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
        }
        return true;
    };
    if (!takeDigits(&wholeDigits)) return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!takeDigits(&decimals)) return std::nullopt;
    }
    if (wholeDigits + decimals == 0) return std::nullopt;
    int exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool below = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const std::size_t first = at;
        for (; at < text.size() && IsDigit(text[at]) && exponent < 1000; ++at)
            exponent = exponent * 10 + (text[at] - '0');
        if (at == first) return std::nullopt;
        if (below) exponent = -exponent;
    }
    if (at != text.size() || digits > kLargestDigits) return std::nullopt;
    const int power = exponent - decimals;
    if (power < -kLargestPower || power > kLargestPower) return std::nullopt;
    T value = static_cast<T>(digits);
    value = power < 0 ? value / kPowers[static_cast<std::size_t>(-power)]
                      : value * kPowers[static_cast<std::size_t>(power)];
    return negative ? -value : value;
}

// Reads a decimal number such as "-12.5e3" whole, to the nearest value; none when it would not fit.
template <std::floating_point T>
std::optional<T> ParseDecimal(std::string_view text) {
    if (const std::optional<T> quick = ParseShortDecimal<T>(text)) return quick;
    const bool plainDecimal = std::all_of(text.begin(), text.end(), [](char character) {
        return IsDigit(character) || character == '.' || character == 'e' || character == 'E' || character == '-' ||
               character == '+';
    });
    if (!plainDecimal) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    T value{};
    {
        const PlainLocale plain;
        if constexpr (std::same_as<T, float>) {
            value = std::strtof(copy.c_str(), &end);
        } else {
            value = std::strtod(copy.c_str(), &end);
        }
    }
    if (end != copy.c_str() + copy.size() || std::isinf(value)) return std::nullopt;
    // What is too small to be told from zero does not fit either, unlike a written zero.
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    if (value == 0 && mantissa.find_first_of("123456789") != std::string_view::npos) return std::nullopt;
    return value;
}

// A number as decimal digits, so that rounding sees the digits that a reader would: 2.675 is a half here,
// although the nearest double lies just below it.
class Decimal {
public:
    template <std::integral T>
    explicit Decimal(T value) {
        std::array<char, 24> text{};
        const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        TakeDigits({text.data(), static_cast<std::size_t>(end - text.data())});
        point = count;
        DropTrailingZeros();
    }

    template <std::floating_point T>
    Decimal(T value, int significant) {
        if constexpr (std::same_as<T, double>) {
            if (TakeShortest(value, significant)) return;
        }
        // Spare digits, because the library would round an exact half to even.
        constexpr int kPrintedDecimals = 24;
        std::array<char, 40> buffer{};
        const std::string_view text = Scientific(buffer, static_cast<double>(value), kPrintedDecimals);
        const std::size_t exponentAt = text.find('e');
        TakeDigits(text.substr(0, exponentAt));
        point = ParseInt(text.substr(exponentAt + 1)).value_or(0) + 1;
        RoundToSignificant(significant);
    }

    bool IsZero() const { return count == 0; }
    bool IsNegative() const { return negative && !IsZero(); }
    int Significant() const { return count; }
    int Exponent() const { return IsZero() ? 0 : point - 1; }
    int WholeDigits() const { return std::max(point, 0); }
    int Decimals() const { return std::max(count - point, 0); }

    // The digit worth 10 to the power of `place`.
    char At(int place) const {
        const int index = point - 1 - place;
        return index >= 0 && index < count ? digits[index] : '0';
    }

    void Shift(int places) {
        if (!IsZero()) point += places;
    }

    void RoundToDecimals(int decimals) { RoundToSignificant(point + decimals); }

    void RoundToSignificant(int kept) {
        const bool up = kept >= 0 && kept < count && digits[kept] >= '5';
        count = std::clamp(kept, 0, count);
        if (up) Increment();
        DropTrailingZeros();
    }

private:
    // The shortest text that reads back as the value is the value rounded to `significant` digits when it has no
    // more than those, as long as a double tells apart any two numbers of that many digits. This way costs a small
    // part of printing all the digits.
    bool TakeShortest(double value, int significant) {
        if (significant > kShownDigits<double> || !std::isfinite(value)) return false;
        std::array<char, 40> buffer{};
        const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{}", value);
        if (written.size >= buffer.size()) return false;
        const std::string_view text(buffer.data(), written.size);
        const std::size_t exponentAt = text.find_first_of("eE");
        const std::string_view mantissa = text.substr(0, exponentAt);
        int exponent = 0;
        if (exponentAt != std::string_view::npos) {
            std::string_view power = text.substr(exponentAt + 1);
            if (power.starts_with('+')) power.remove_prefix(1);
            const auto read = std::from_chars(power.data(), power.data() + power.size(), exponent);
            if (read.ec != std::errc() || read.ptr != power.data() + power.size()) return false;
        }
        negative = mantissa.starts_with('-');
        int wholeDigits = 0;
        bool afterPoint = false;
        for (const char character : mantissa) {
            if (character == '.') afterPoint = true;
            if (!IsDigit(character)) continue;
            // Leading zeros are no digits of the number; after the point, each moves the point instead.
            if (count == 0 && character == '0') {
                if (afterPoint) --point;
                continue;
            }
            if (count == static_cast<int>(digits.size())) return Reset();
            if (!afterPoint) ++wholeDigits;
            digits[count++] = character;
        }
        point += wholeDigits + exponent;
        DropTrailingZeros();
        if (count <= significant) return true;
        // The text rounds as the value would unless a half between two numbers of `significant` digits lies between
        // them. Such a half has one digit more; any shorter text than ours within the value's half step would have
        // been the shortest, so only a text of just one digit more can be that close, and then its last digit is
        // near 5, as the half step of a double is at most 1.2 in the sixteenth digit.
        const char last = digits[significant];
        if (count == significant + 1 && last >= '4' && last <= '6') return Reset();
        RoundToSignificant(significant);
        return true;
    }

    bool Reset() {
        *this = Decimal();
        return false;
    }

    Decimal() = default;

    void TakeDigits(std::string_view text) {
        negative = text.starts_with('-');
        for (const char character : text) {
            if (IsDigit(character)) digits[count++] = character;
        }
    }

    void Increment() {
        while (count > 0 && digits[count - 1] == '9') --count;
        if (count > 0) {
            ++digits[count - 1];
            return;
        }
        digits[count++] = '1';
        ++point;
    }

    void DropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) point = 0;
    }

    std::array<char, 32> digits{};
    int count = 0;
    // How many of the digits stand before the decimal point; it may lie outside them on either side.
    int point = 0;
    bool negative = false;
};

void AppendWholeDigit(std::string& out, const Decimal& number, int place, const NumberSeparators* groups) {
    out += number.At(place);
    if (groups && place > 0 && place % 3 == 0) out += groups->group;
}

// Groups are drawn only when `groups` is given.
void AppendFixed(std::string& out, Decimal number, int decimals, const NumberSeparators& marks,
                 const NumberSeparators* groups = nullptr, int wholeDigits = 1) {
    number.RoundToDecimals(decimals);
    if (number.IsNegative()) out += '-';
    for (int place = std::max(number.WholeDigits(), wholeDigits) - 1; place >= 0; --place) {
        AppendWholeDigit(out, number, place, groups);
    }
    if (decimals > 0) out += marks.decimal;
    for (int place = -1; place >= -decimals; --place) out += number.At(place);
}

void AppendScientific(std::string& out, Decimal number, int decimals, char letter, int exponentDigits,
                      const NumberSeparators& marks) {
    number.RoundToSignificant(decimals + 1);
    const int exponent = number.Exponent();
    number.Shift(-exponent);
    AppendFixed(out, number, decimals, marks);
    fmt::format_to(std::back_inserter(out), "{}{:+0{}}", letter, exponent, exponentDigits + 1);
}

void AppendGeneral(std::string& out, Decimal number, int significant, const NumberSeparators& marks,
                   char exponentLetter = 'E') {
    number.RoundToSignificant(significant);
    if (number.Exponent() >= significant || number.Exponent() < kSmallestPlainExponent) {
        AppendScientific(out, number, number.Significant() - 1, exponentLetter, 2, marks);
    } else {
        AppendFixed(out, number, number.Decimals(), marks);
    }
}

// A custom spec such as "#,##0.0#".
class Picture {
public:
    explicit Picture(std::string_view text) : text(text) {
        bool afterPoint = false;
        bool commaSeen = false;
        const auto measure = [&](char symbol) {
            if (symbol == '%') {
                shift += 2;
            } else if (symbol == '.') {
                afterPoint = true;
            } else if (symbol == ',') {
                commaSeen = wholePlaces > 0;
            } else if (afterPoint) {
                ++decimalPlaces;
                if (symbol == '0') forcedDecimals = decimalPlaces;
            } else {
                ++wholePlaces;
                groups = commaSeen;
                if (symbol == '0' || forcedWhole > 0) ++forcedWhole;
            }
        };
        Walk(measure, [](char) {});
    }

    Decimal Rounded(Decimal number) const {
        number.Shift(shift);
        number.RoundToDecimals(decimalPlaces);
        return number;
    }

    // Draws a number that has been through Rounded(), without its sign.
    void Draw(std::string& out, const Decimal& number, const NumberSeparators& marks) const {
        const int decimals = std::max(number.Decimals(), forcedDecimals);
        int nextPlace = std::max(number.WholeDigits(), forcedWhole) - 1;
        int symbolPlace = wholePlaces - 1;
        bool afterPoint = false;
        const auto drawWholeDownTo = [&](int place) {
            for (; nextPlace >= place; --nextPlace) AppendWholeDigit(out, number, nextPlace, groups ? &marks : nullptr);
        };
        const auto draw = [&](char symbol) {
            if (symbol == '%') {
                out += symbol;
            } else if (symbol == '.') {
                drawWholeDownTo(0);
                if (!afterPoint && decimals > 0) out += marks.decimal;
                afterPoint = true;
            } else if (symbol != ',') {
                if (!afterPoint) drawWholeDownTo(symbolPlace);
                if (afterPoint && symbolPlace >= -decimals) out += number.At(symbolPlace);
                --symbolPlace;
            }
        };
        Walk(draw, [&](char literal) { out += literal; });
    }

private:
    void Walk(const auto& onSymbol, const auto& onLiteral) const {
        bool quoted = false;
        bool escaped = false;
        for (const char character : text) {
            if (escaped) {
                onLiteral(character);
                escaped = false;
            } else if (character == '\'') {
                quoted = !quoted;
            } else if (!quoted && character == '\\') {
                escaped = true;
            } else if (!quoted && std::string_view("0#.,%").find(character) != std::string_view::npos) {
                onSymbol(character);
            } else {
                onLiteral(character);
            }
        }
    }

    std::string_view text;
    int wholePlaces = 0;
    int forcedWhole = 0;
    int decimalPlaces = 0;
    int forcedDecimals = 0;
    int shift = 0;
    bool groups = false;
};

std::string_view Section(std::string_view spec, int index) {
    for (; index > 0; --index) {
        const std::size_t end = spec.find(';');
        if (end == std::string_view::npos) return {};
        spec.remove_prefix(end + 1);
    }
    return spec.substr(0, spec.find(';'));
}

void AppendPicture(std::string& out, const Decimal& number, std::string_view spec, const NumberSeparators& marks) {
    const std::string_view forNegative = Section(spec, 1);
    const std::string_view forZero = Section(spec, 2);
    const bool pictureHasSign = number.IsNegative() && !forNegative.empty();
    Picture picture(pictureHasSign ? forNegative : Section(spec, 0));
    const Decimal rounded = picture.Rounded(number);
    if (rounded.IsZero()) picture = Picture(forZero.empty() ? Section(spec, 0) : forZero);
    if (rounded.IsNegative() && !pictureHasSign) out += '-';
    picture.Draw(out, rounded, marks);
}

struct StandardSpec {
    char upperLetter = 'G';
    bool lowerCase = false;
    std::optional<int> precision;
};

std::optional<StandardSpec> ReadStandardSpec(std::string_view spec) {
    if (spec.empty()) return StandardSpec{};
    const bool lowerCase = spec.front() >= 'a';
    const char letter = lowerCase ? static_cast<char>(spec.front() - 'a' + 'A') : spec.front();
    const std::string_view precision = spec.substr(1);
    if (letter < 'A' || letter > 'Z' || precision.size() > 2) return std::nullopt;
    if (!std::all_of(precision.begin(), precision.end(), IsDigit)) return std::nullopt;
    return StandardSpec{letter, lowerCase, ParseInt(precision)};
}

bool AppendStandard(std::string& out, Decimal number, const StandardSpec& spec, int generalDigits,
                    const NumberSeparators& marks) {
    const char exponentLetter = spec.lowerCase ? 'e' : 'E';
    const int decimals = spec.precision.value_or(kDefaultDecimals);
    switch (spec.upperLetter) {
        case 'G':
            AppendGeneral(out, number, spec.precision > 0 ? decimals : generalDigits, marks, exponentLetter);
            break;
        case 'F': AppendFixed(out, number, decimals, marks); break;
        case 'N': AppendFixed(out, number, decimals, marks, &marks); break;
        case 'E':
            AppendScientific(out, number, spec.precision.value_or(kDefaultExponentDecimals), exponentLetter, 3, marks);
            break;
        case 'P':
            number.Shift(2);
            AppendFixed(out, number, decimals, marks, &marks);
            out += " %";
            break;
        default: return false;
    }
    return true;
}

template <std::integral T>
bool AppendValue(std::string& out, T value, std::string_view specText, const NumberSeparators& marks) {
    const auto spec = ReadStandardSpec(specText);
    if (!spec) {
        AppendPicture(out, Decimal(value), specText, marks);
        return true;
    }
    const int width = std::max(spec->precision.value_or(1), 1);
    if (spec->upperLetter == 'D') {
        AppendFixed(out, Decimal(value), 0, marks, nullptr, width);
        return true;
    }
    if (spec->upperLetter == 'X') {
        const auto pattern = fmt::runtime(spec->lowerCase ? "{:0{}x}" : "{:0{}X}");
        fmt::format_to(std::back_inserter(out), pattern, static_cast<std::uint64_t>(value), width);
        return true;
    }
    return AppendStandard(out, Decimal(value), *spec, kIntegerDigits, marks);
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::floating_point<T>) {
        if (text == "INF") return std::numeric_limits<T>::infinity();
        if (text == "-INF") return -std::numeric_limits<T>::infinity();
        if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    }
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    if (text.size() == signLength || !(IsDigit(text[signLength]) || text[signLength] == '.')) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);

    if constexpr (std::floating_point<T>) {
        return ParseDecimal<T>(text);
    } else {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

template <std::floating_point T>
void AppendRoundTrip(std::string& out, T value) {
    const std::size_t start = out.size();
    AppendGeneral(out, Decimal(value, kShownDigits<T>), kShownDigits<T>, NumberSeparators{});
    if (Parse<T>(std::string_view(out).substr(start)) == value) return;
    out.resize(start);
    AppendGeneral(out, Decimal(value, kExactDigits<T>), kExactDigits<T>, NumberSeparators{});
}

template <std::floating_point T>
bool AppendValue(std::string& out, T value, std::string_view specText, const NumberSeparators& marks) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    const auto spec = ReadStandardSpec(specText);
    if (!spec) {
        AppendPicture(out, Decimal(value, kShownDigits<T>), specText, marks);
        return true;
    }
    if (spec->upperLetter == 'R') {
        AppendRoundTrip(out, value);
        return true;
    }
    const bool wantsAllDigits = (spec->upperLetter == 'G' && spec->precision > kShownDigits<T>) ||
                                (spec->upperLetter == 'E' && spec->precision >= kShownDigits<T>);
    const int significant = wantsAllDigits ? kExactDigits<T> : kShownDigits<T>;
    return AppendStandard(out, Decimal(value, significant), *spec, kShownDigits<T>, marks);
}

template <std::floating_point T>
std::string SavedText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    std::string out;
    AppendRoundTrip(out, value);
    return out;
}

}  // namespace

bool AppendNumber(std::string& out, Number number, std::string_view spec, const NumberSeparators& separators) {
    return std::visit([&](auto value) { return AppendValue(out, value, spec, separators); }, number.value);
}

std::string RoundTripText(float value) {
    return SavedText(value);
}

std::string RoundTripText(double value) {
    return SavedText(value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace engine
