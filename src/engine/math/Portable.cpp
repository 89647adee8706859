#include "engine/math/Portable.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>

// Everything is worked out in doubles with nothing but the operations that IEEE 754 rounds exactly, and no fused
// multiply-add, so that each step gives the same bits wherever it runs.
namespace engine::portable {
namespace {

// Pi / 2 in three parts, the first two short enough that a whole multiple of them up to 2^20 is exact.
constexpr double kHalfPi1 = 1.57079632673412561417e+00;
constexpr double kHalfPi2 = 6.07710050630396597660e-11;
constexpr double kHalfPi3 = 2.02226624879595063154e-21;
constexpr double kHalfPi = std::numbers::pi / 2;

// A whole number of quarter turns and what is left, within a quarter turn of nought.
struct Reduced {
    std::int64_t quarter = 0;
    double rest = 0;
};

Reduced Reduce(double radians) {
    const double turns = std::nearbyint(radians / kHalfPi);
    if (turns == 0) return {0, radians};
    // Beyond a million radians the rest loses digits, but it still repeats everywhere.
    const double rest = ((radians - turns * kHalfPi1) - turns * kHalfPi2) - turns * kHalfPi3;
    const double wrapped = std::isfinite(turns) ? std::fmod(turns, 4.0) : 0;
    return {static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4 : wrapped), rest};
}

// Taylor series for |x| <= pi / 4, to well past the precision of a double.
double SinSeries(double x) {
    // Which keeps the sign of a zero.
    if (x == 0) return x;
    constexpr double kTerms[] = {
        -1.0 / 6,
        1.0 / 120,
        -1.0 / 5040,
        1.0 / 362880,
        -2.505210838544172e-08,
        1.6059043836821613e-10,
        -7.647163731819816e-13,
        2.8114572543455206e-15,
        -8.22063524662433e-18,
        1.9572941063391263e-20,
    };
    const double square = x * x;
    double sum = 0;
    for (int i = static_cast<int>(std::size(kTerms)) - 1; i >= 0; --i) sum = (sum + kTerms[i]) * square;
    return x + x * sum;
}

double CosSeries(double x) {
    constexpr double kTerms[] = {
        -0.5,
        1.0 / 24,
        -0.001388888888888889,
        2.48015873015873e-05,
        -2.755731922398589e-07,
        2.08767569878681e-09,
        -1.1470745597729725e-11,
        4.779477332387385e-14,
        -1.5619206968586225e-16,
        4.110317623312165e-19,
        -8.896791392450574e-22,
    };
    const double square = x * x;
    double sum = 0;
    for (int i = static_cast<int>(std::size(kTerms)) - 1; i >= 0; --i) sum = (sum + kTerms[i]) * square;
    return 1 + sum;
}

double SinOf(const Reduced& angle) {
    switch (angle.quarter) {
        case 0: return SinSeries(angle.rest);
        case 1: return CosSeries(angle.rest);
        case 2: return -SinSeries(angle.rest);
        default: return -CosSeries(angle.rest);
    }
}

double CosOf(const Reduced& angle) {
    switch (angle.quarter) {
        case 0: return CosSeries(angle.rest);
        case 1: return -SinSeries(angle.rest);
        case 2: return -CosSeries(angle.rest);
        default: return SinSeries(angle.rest);
    }
}

// The arc tangent of t >= 0. Halving the angle twice brings t below tan(pi / 16), where the series is short.
double Atan(double t) {
    if (t > 1) return kHalfPi - Atan(1 / t);
    for (int i = 0; i < 2; ++i) t = t / (1 + std::sqrt(1 + t * t));
    const double square = t * t;
    constexpr int kLastOdd = 27;
    double sum = 0;
    for (int odd = kLastOdd; odd >= 3; odd -= 2) sum = (sum + ((odd / 2) % 2 == 0 ? 1.0 : -1.0) / odd) * square;
    return 4 * (t + t * sum);
}

// A value held as the unevaluated sum of two doubles, the second far below the last place of the first, times
// a power of two kept apart so that long products neither overflow nor underflow.
struct Wide {
    double high = 1;
    double low = 0;
    std::int64_t exponent = 0;
};

// Splits a double into two halves of 26 bits, whose products are exact.
void Split(double value, double& high, double& low) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double scaled = kSplitter * value;
    high = scaled - (scaled - value);
    low = value - high;
}

// a * b exactly, as a rounded product and the error of its rounding.
void ExactProduct(double a, double b, double& product, double& error) {
    product = a * b;
    double aHigh = 0, aLow = 0, bHigh = 0, bLow = 0;
    Split(a, aHigh, aLow);
    Split(b, bHigh, bLow);
    error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

Wide Normalised(double high, double low, std::int64_t exponent) {
    const double sum = high + low;
    const double error = low - (sum - high);
    int shift = 0;
    const double mantissa = std::frexp(sum, &shift);
    return {mantissa, std::ldexp(error, -shift), exponent + shift};
}

Wide Times(const Wide& a, const Wide& b) {
    double product = 0, error = 0;
    ExactProduct(a.high, b.high, product, error);
    error += a.high * b.low + a.low * b.high;
    return Normalised(product, error, a.exponent + b.exponent);
}

Wide Reciprocal(const Wide& a) {
    const double first = 1 / a.high;
    double product = 0, error = 0;
    ExactProduct(first, a.high, product, error);
    const double remainder = ((1 - product) - error) - first * a.low;
    return Normalised(first, remainder / a.high, -a.exponent);
}

double WholePower(double base, std::int64_t exponent) {
    int shift = 0;
    Wide square = Normalised(std::frexp(std::fabs(base), &shift), 0, 0);
    square.exponent += shift;
    Wide result{1, 0, 0};
    for (std::int64_t left = exponent < 0 ? -exponent : exponent; left > 0; left /= 2) {
        if (left % 2 == 1) result = Times(result, square);
        if (left > 1) square = Times(square, square);
    }
    if (exponent < 0) result = Reciprocal(result);
    const double sign = std::signbit(base) && exponent % 2 != 0 ? -1 : 1;
    constexpr std::int64_t kBeyondRange = 4096;
    if (result.exponent > kBeyondRange) return sign * std::numeric_limits<double>::infinity();
    if (result.exponent < -kBeyondRange) return sign * 0.0;
    return sign * std::ldexp(result.high + result.low, static_cast<int>(result.exponent));
}

}  // namespace

float Sin(float radians) {
    return static_cast<float>(SinOf(Reduce(radians)));
}

float Cos(float radians) {
    return static_cast<float>(CosOf(Reduce(radians)));
}

float Tan(float radians) {
    const Reduced angle = Reduce(radians);
    return static_cast<float>(SinOf(angle) / CosOf(angle));
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
    const double sign = std::signbit(y) ? -1 : 1;
    double angle = 0;
    if (std::isinf(x) && std::isinf(y)) {
        angle = std::numbers::pi / 4;
    } else if (std::isinf(y) || (x == 0 && y != 0)) {
        angle = kHalfPi;
    } else if (!std::isinf(x) && y != 0) {
        angle = Atan(std::fabs(static_cast<double>(y) / x));
    }
    if (std::signbit(x)) angle = std::numbers::pi - angle;
    return static_cast<float>(sign * angle);
}

double Pow(double base, double exponent) {
    // Past this no amount stays in range, and the power of two apart could not be held.
    constexpr double kLargestWhole = 2147483648.0;  // 2^31
    const bool whole =
        std::isfinite(exponent) && std::trunc(exponent) == exponent && std::fabs(exponent) <= kLargestWhole;
    if (!whole || !std::isfinite(base) || base == 0) return std::pow(base, exponent);
    return WholePower(base, static_cast<std::int64_t>(exponent));
}

}  // namespace engine::portable
