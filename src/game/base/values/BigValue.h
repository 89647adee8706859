#pragma once

#include "game/Prelude.h"

namespace game {

// An amount that grows without bound: a mantissa times a power of ten. Arithmetic keeps the exponent at
// zero or a positive multiple of 3 and the mantissa below 1000, so that the display takes one suffix per
// power of 1000. Fractions and negative amounts live at exponent zero.
class BigValue {
public:
    BigValue() = default;
    BigValue(double number) { SetMantissa(number); }
    // The two fields as given, not normalised.
    static BigValue FromRaw(double mantissa, std::int64_t exponent);
    static BigValue MaxValue();
    // The largest amount the display can name. Larger ones show as this one.
    static BigValue LargestShown();

    double CoreValue() const { return coreValue; }
    std::int64_t CoreExponent() const { return coreExponent; }
    // The mantissa, not the amount.
    double Value() const;
    // Replaces the mantissa, keeps the exponent, and normalises.
    void SetMantissa(double mantissa);
    void SetValue(BigValue other);
    // Lowers the exponent to a multiple of 3.
    void Regenerate();
    // Normalises an amount that was read from a save.
    void MakeSafe();
    // Whether an amount read from a save can be used: finite, not below zero, and with an exponent that the
    // display can name.
    bool IsSoundAmount() const;

    void AddValue(BigValue other);
    void SubtractValue(BigValue other);
    void MultiplyValue(BigValue other);
    // Dividing by zero changes nothing.
    void DivideValue(BigValue other);

    BigValue& operator+=(BigValue other) { return AddValue(other), *this; }
    BigValue& operator-=(BigValue other) { return SubtractValue(other), *this; }
    BigValue& operator*=(BigValue other) { return MultiplyValue(other), *this; }
    BigValue& operator/=(BigValue other) { return DivideValue(other), *this; }
    friend BigValue operator+(BigValue a, BigValue b) { return a += b; }
    friend BigValue operator-(BigValue a, BigValue b) { return a -= b; }
    friend BigValue operator*(BigValue a, BigValue b) { return a *= b; }
    friend BigValue operator/(BigValue a, BigValue b) { return a /= b; }

    // Equality compares the fields as they stand.
    friend bool operator==(const BigValue& a, const BigValue& b) = default;
    friend bool operator<(BigValue a, BigValue b) { return IsLess(a, b); }
    friend bool operator>(BigValue a, BigValue b) { return IsLess(b, a); }
    friend bool operator<=(BigValue a, BigValue b) { return a < b || a == b; }
    friend bool operator>=(BigValue a, BigValue b) { return a > b || a == b; }
    int CompareTo(BigValue other) const { return *this < other ? -1 : *this != other; }

    static BigValue Pow(BigValue base, int power);
    static BigValue Lerp(BigValue a, BigValue b, float t);
    static BigValue Min(BigValue a, BigValue b) { return a <= b ? a : b; }
    static BigValue Max(BigValue a, BigValue b) { return a >= b ? a : b; }

    // These touch only amounts below 1000.
    void Ceil() { *this = Ceiled(); }
    void Floor() { *this = Floored(); }
    BigValue Ceiled() const;
    BigValue Floored() const;

    float ToFloat() const;
    double ToDouble() const;
    // These truncate and saturate; NaN gives 0.
    int ToInt() const;
    std::int64_t ToLong() const;

    // "999", "1.23K", in the marks of the player's language: "1.200" and "2,50K" in Spanish.
    std::string ValueString() const;
    // With two decimals below 100.
    std::string ValueStringDecimal() const;
    // Appends ValueString, without allocating while `out` has room.
    void AppendTo(std::string& out) const { AppendTo(out, ShownSeparators()); }
    void AppendTo(std::string& out, const NumberSeparators& separators) const;
    // The same in the plain marks, for logs and reports. Screens format a value with the player's marks.
    std::string ToString() const;

    static constexpr void Describe(auto& d) { FIELDS(d, coreValue, coreExponent); }

private:
    static bool IsLess(BigValue a, BigValue b);
    // Moves 1 or 3 digits from the mantissa to the exponent, or back when negative.
    void Shift(int digits);
    void AlignTo(std::int64_t exponent);

    double coreValue = 0;
    std::int64_t coreExponent = 0;
};

// Content may write a plain number, such as 1.5e9.
void ReadContent(const ContentNode& node, BigValue& value);

}  // namespace game
