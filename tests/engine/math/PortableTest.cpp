/*
 * Checks the portable trigonometry and powers for exact bits, not for closeness. Random arguments
 * are compared with the C library's long double results, rounded to float for the angles and kept
 * wide for the powers; tables and single checks then cover signed zeros, infinities, overflow and
 * underflow. The random loops use ASSERT, so the first mismatch ends a test and prints the
 * arguments that caused it.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include "engine/math/Portable.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kPi = std::numbers::pi_v<float>;

// Long doubles carry eleven more bits than doubles, which is plenty to tell the nearest float.
float Nearest(long double exact) {
    return static_cast<float>(exact);
}

TEST(PortableMath, TrigonometryIsCorrectlyRoundedOverTheAnglesOfPlay) {
    // The fixed seed repeats the same draws on each run with the same library, so a reported
    // failure can be reproduced.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> angle(-20, 20), coordinate(-2000, 2000);
    for (int i = 0; i < 200'000; ++i) {
        const float x = angle(random);
        // Widening a float to long double is exact, so both sides take the sine of the very same
        // number.
        ASSERT_EQ(portable::Sin(x), Nearest(std::sin(static_cast<long double>(x)))) << x;
        ASSERT_EQ(portable::Cos(x), Nearest(std::cos(static_cast<long double>(x)))) << x;
        ASSERT_EQ(portable::Tan(x), Nearest(std::tan(static_cast<long double>(x)))) << x;
        const float y = coordinate(random), z = coordinate(random);
        ASSERT_EQ(portable::Atan2(y, z), Nearest(std::atan2(static_cast<long double>(y), static_cast<long double>(z))))
            << y << ", " << z;
    }
}

TEST(PortableMath, EdgesOfTrigonometryFollowTheCLibrary) {
    struct Case {
        float y, x, angle;
    };
    const Case cases[] = {
        {0.f, 0.f, 0.f},
        {-0.f, 0.f, -0.f},
        {0.f, -0.f, kPi},
        {-0.f, -0.f, -kPi},
        {1, 0, kPi / 2},
        {-1, -0.f, -kPi / 2},
        {3, -kInfinity, kPi},
        {-3, kInfinity, -0.f},
        {kInfinity, 5, kPi / 2},
        {kInfinity, kInfinity, kPi / 4},
        {-kInfinity, -kInfinity, -3 * kPi / 4},
    };
    for (const Case& each : cases) {
        const float angle = portable::Atan2(each.y, each.x);
        EXPECT_EQ(angle, each.angle) << each.y << ", " << each.x;
        // The equality above takes -0 and 0 as the same, so the sign bit is compared separately:
        // the case (-0, 0) would otherwise pass with an angle of +0.
        EXPECT_EQ(std::signbit(angle), std::signbit(each.angle)) << each.y << ", " << each.x;
    }
    EXPECT_TRUE(std::isnan(portable::Atan2(NAN, 1)));
    EXPECT_TRUE(std::isnan(portable::Sin(kInfinity)));
    EXPECT_TRUE(std::signbit(portable::Sin(-0.f)));
    EXPECT_EQ(portable::Cos(0), 1);
    // A quarter turn lands on the float nearest to it, not on a rounding of that float's own neighbourhood.
    EXPECT_EQ(portable::Cos(kPi / 2), Nearest(std::cos(static_cast<long double>(kPi / 2))));
}

TEST(PortableMath, WholePowersAreWithinHalfALastPlace) {
    std::mt19937_64 random(9);
    // With the exponents below, results stay between about 2^-800 (0.25^400) and 2^800 (4^400),
    // well inside the normal doubles, where precision is full.
    std::uniform_real_distribution<double> base(0.25, 4);
    std::uniform_int_distribution<int> exponent(-400, 400);
    for (int i = 0; i < 200'000; ++i) {
        const double b = base(random);
        const int e = exponent(random);
        const double power = portable::Pow(b, e);
        const long double exact = std::pow(static_cast<long double>(b), static_cast<long double>(e));
        if (!std::isfinite(exact) || exact > std::numeric_limits<double>::max()) {
            ASSERT_EQ(power, std::numeric_limits<double>::infinity()) << b << "^" << e;
            continue;
        }
        // The gap from the result to the next double above it, which is the unit the error is
        // measured in.
        const long double lastPlace = std::nextafter(power, INFINITY) - power;
        // The long double itself is a little off, hence the small allowance past the half.
        ASSERT_LE(std::fabs(power - exact), 0.5001L * lastPlace) << b << "^" << e;
    }
}

TEST(PortableMath, PowersOfTenAndSpecialPowersAreExact) {
    for (int e = -300; e <= 308; ++e) {
        const double expected = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        ASSERT_EQ(portable::Pow(10, e), expected) << e;
    }
    EXPECT_EQ(portable::Pow(10, 309), std::numeric_limits<double>::infinity());
    EXPECT_EQ(portable::Pow(-2, 3), -8);
    EXPECT_EQ(portable::Pow(-2, -2), 0.25);
    // The smallest double above zero. Taking the reciprocal of 2^1074 would not reach it, since
    // that power overflows to infinity and gives 0.
    EXPECT_EQ(portable::Pow(2, -1074), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(portable::Pow(2, -1080), 0);
    EXPECT_EQ(portable::Pow(1.5, 0), 1);
    EXPECT_EQ(portable::Pow(0, -1), std::numeric_limits<double>::infinity());
    EXPECT_EQ(portable::Pow(4, 0.5), 2);
}

}  // namespace
}  // namespace engine
