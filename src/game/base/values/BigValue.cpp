#include "game/base/values/BigValue.h"

#include "engine/math/Portable.h"
#include "game/base/values/Exponent.h"

namespace game {

namespace {

// No loop over an exponent takes more steps than this, however far apart two amounts are.
constexpr int kStepBudget = 100;
constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();
// A multiple of 3, so that lowering an exponent to one always ends.
constexpr std::int64_t kMinExponent = 1 - kMaxExponent;

std::int64_t Sum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMaxExponent : kMinExponent;
    return std::max(sum, kMinExponent);
}

}  // namespace

BigValue BigValue::FromRaw(double mantissa, std::int64_t exponent) {
    BigValue value;
    value.coreValue = mantissa;
    value.coreExponent = exponent;
    return value;
}

BigValue BigValue::MaxValue() {
    return FromRaw(1, kMaxExponent);
}

double BigValue::Value() const {
    BigValue copy = *this;
    copy.Regenerate();
    return copy.coreValue;
}

void BigValue::Shift(int digits) {
    const double factor = std::abs(digits) == 3 ? 1000 : 10;
    coreValue = digits > 0 ? coreValue / factor : coreValue * factor;
    coreExponent = Sum(coreExponent, digits);
}

BigValue BigValue::LargestShown() {
    // The display names powers of 1000 up to this one; the mantissa stays below 1000.
    constexpr std::int64_t kLargestNamed = (Exponent::ExponentMax - 1) / 3 * 3;
    return FromRaw(std::nextafter(1000.0, 0.0), kLargestNamed);
}

void BigValue::SetMantissa(double mantissa) {
    // Only a damaged amount gets here. Kept, it would shift its exponent up without end and show "Infinity".
    if (!std::isfinite(mantissa)) mantissa = 0;
    coreValue = mantissa;
    if (mantissa == 0) coreExponent = 0;
    // Enough steps to bring the largest double down to below 1000.
    for (int steps = 0; coreValue >= 1000 && steps < 2 * kStepBudget; ++steps) Shift(3);
    int steps = 0;
    // A negative amount is brought down to exponent zero, as far as a double holds it.
    constexpr double kLargestLowered = std::numeric_limits<double>::max() / 1000;
    for (; coreValue < 1 && coreValue > -kLargestLowered && coreExponent >= 3 && steps < kStepBudget; ++steps)
        Shift(-3);
    for (; coreExponent % 3 != 0 && steps < kStepBudget; ++steps) Shift(-1);
    for (; coreExponent < 0 && steps < kStepBudget; ++steps) Shift(1);
}

void BigValue::SetValue(BigValue other) {
    *this = other;
    Regenerate();
}

void BigValue::Regenerate() {
    while (coreExponent % 3 != 0) Shift(-1);
}

void BigValue::MakeSafe() {
    Regenerate();
    SetMantissa(coreValue);
}

bool BigValue::IsSoundAmount() const {
    constexpr std::int64_t kLargestShown = std::numeric_limits<std::int32_t>::max();
    return std::isfinite(coreValue) && coreValue >= 0 && coreExponent >= -kLargestShown &&
           coreExponent <= kLargestShown;
}

void BigValue::AlignTo(std::int64_t exponent) {
    for (int steps = 0; coreExponent != exponent && steps < kStepBudget; ++steps)
        Shift(coreExponent < exponent ? 1 : -1);
}

void BigValue::AddValue(BigValue other) {
    if (other.coreExponent > coreExponent) std::swap(*this, other);
    AlignTo(other.coreExponent);
    SetMantissa(other.coreValue + coreValue);
    Regenerate();
}

void BigValue::SubtractValue(BigValue other) {
    other.AlignTo(coreExponent);
    coreValue -= other.coreValue;
    MakeSafe();
}

void BigValue::MultiplyValue(BigValue other) {
    coreValue *= other.coreValue;
    coreExponent = Sum(coreExponent, other.coreExponent);
    MakeSafe();
}

void BigValue::DivideValue(BigValue other) {
    if (other.coreValue != 0) {
        coreValue /= other.coreValue;
        coreExponent = Sum(coreExponent, -std::max(other.coreExponent, kMinExponent));
    }
    MakeSafe();
}

bool BigValue::IsLess(BigValue a, BigValue b) {
    if (a.coreExponent != b.coreExponent)
        for (BigValue* each : {&a, &b})
            for (int steps = 0; each->coreValue >= 10 && steps < kStepBudget; ++steps) each->Shift(1);
    return a.coreExponent == b.coreExponent ? a.coreValue < b.coreValue : a.coreExponent < b.coreExponent;
}

BigValue BigValue::Pow(BigValue base, int power) {
    // Prices are multiplied up factor by factor. Longer runs are taken in blocks, so that none stalls a frame.
    constexpr int kLongestRun = 1 << 9;
    if (power == 0) return 1;
    const std::int64_t count = std::abs(static_cast<std::int64_t>(power));
    BigValue result = base;
    if (count > kLongestRun)
        result = Pow(Pow(base, kLongestRun), static_cast<int>(count / kLongestRun)) *
                 Pow(base, static_cast<int>(count % kLongestRun));
    else
        for (int i = 1; i < count; ++i) result *= base;
    return power < 0 ? 1 / result : result;
}

BigValue BigValue::Lerp(BigValue a, BigValue b, float t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return a + (b - a) * t;
}

BigValue BigValue::Ceiled() const {
    return coreExponent == 0 ? FromRaw(CeilToInt(static_cast<float>(coreValue)), 0) : *this;
}

BigValue BigValue::Floored() const {
    return coreExponent == 0 ? FromRaw(FloorToInt(static_cast<float>(coreValue)), 0) : *this;
}

float BigValue::ToFloat() const {
    return static_cast<float>(coreValue) * static_cast<float>(portable::Pow(10.0, static_cast<double>(coreExponent)));
}

double BigValue::ToDouble() const {
    return coreValue * portable::Pow(10.0, static_cast<double>(coreExponent));
}

int BigValue::ToInt() const {
    return TruncateToInt(ToDouble());
}

std::int64_t BigValue::ToLong() const {
    const double amount = ToDouble();
    if (std::isnan(amount)) return 0;
    if (amount >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(amount, -0x1p63));
}

void BigValue::AppendTo(std::string& out, const NumberSeparators& separators) const {
    // Amounts keep growing past the last power of 1000 that has a name; they show as the largest that has one.
    if (std::isnan(coreValue)) return BigValue().AppendTo(out, separators);
    if (coreExponent >= Exponent::ExponentMax || std::isinf(coreValue)) {
        if (coreValue == 0) return BigValue().AppendTo(out, separators);
        if (coreValue < 0) out += '-';
        return LargestShown().AppendTo(out, separators);
    }
    const auto exponent = static_cast<std::int32_t>(coreExponent);
    if (exponent <= 0) {
        AppendNumber(out, coreValue, "N0", separators);
        return;
    }
    AppendNumber(out, std::trunc(coreValue * 100) / 100, "F2", separators);
    out += Exponent::GetExponent(exponent).abbr;
}

std::string BigValue::ValueString() const {
    std::string text;
    AppendTo(text);
    return text;
}

std::string BigValue::ToString() const {
    std::string text;
    AppendTo(text, NumberSeparators{});
    return text;
}

std::string BigValue::ValueStringDecimal() const {
    if (coreValue >= 100 || coreExponent != 0) return ValueString();
    std::string text;
    AppendNumber(text, coreValue, "F2", ShownSeparators());
    return text;
}

void ReadContent(const ContentNode& node, BigValue& value) {
    value = node.As<double>();
}

}  // namespace game
