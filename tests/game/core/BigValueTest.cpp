/*
 * Checks arithmetic, comparison, display and clamping of an amount held as a mantissa and a power
 * of ten. Random operands go through the operators and through long double side by side, and Wide
 * and IsNormalAndNear judge whether the two agree and whether the result is in normal form. The
 * remaining tests pin exact texts, limits and damaged input. The tests share no state and can run
 * in any order.
 */
#include "game/base/values/BigValue.h"

#include <gtest/gtest.h>

#include "support/Allocations.h"

namespace game {
namespace {

long double Wide(BigValue value) {
    return value.CoreValue() * std::pow(10.0L, value.CoreExponent());
}

testing::AssertionResult IsNormalAndNear(BigValue value, long double expected, long double scale) {
    const bool normal = value.CoreExponent() >= 0 && value.CoreExponent() % 3 == 0 && value.CoreValue() < 1000 &&
                        (value.CoreExponent() == 0 || value.CoreValue() >= 1);
    // The tolerance is relative to scale, not to expected. Subtracting 499 from 500 leaves 1, but
    // the rounding error is that of operands near 1000 in sum, so the caller passes x + y.
    if (normal && std::abs(Wide(value) - expected) <= std::abs(scale) * 1e-12L) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value.CoreValue() << 'e' << value.CoreExponent() << " is not " << expected;
}

TEST(BigValue, AgreesWithWideArithmeticOnRandomOperands) {
    RandomSource random(7);
    for (int i = 0; i < 20000; ++i) {
        // Up to 10^2000, far past a double, and near enough to one another for the step budget.
        const int exponent = 3 * random.Range(0, i % 2 ? 660 : 4);
        const BigValue a = BigValue::FromRaw(random.Range(1.0f, 999.0f), exponent);
        // The exponent of b is at most 9 above that of a, or at most 90 when i is a multiple of 3.
        // A gap of 90 is far beyond a double's 16 or so digits, so the smaller operand then
        // vanishes from a sum.
        const BigValue b =
            BigValue::FromRaw(random.Range(1.0f, 999.0f), exponent + 3 * random.Range(0, i % 3 ? 3 : 30));
        const long double x = Wide(a), y = Wide(b);
        // The larger goes first because a negative difference above exponent zero would fail the
        // check for a mantissa of at least 1.
        const BigValue low = x < y ? a : b, high = x < y ? b : a;

        ASSERT_TRUE(IsNormalAndNear(a + b, x + y, x + y));
        ASSERT_TRUE(IsNormalAndNear(b + a, x + y, x + y));
        ASSERT_TRUE(IsNormalAndNear(high - low, std::abs(x - y), x + y));
        ASSERT_TRUE(IsNormalAndNear(a * b, x * y, x * y));
        // A quotient far below one, such as 1e-90, has to stay at exponent zero with a tiny
        // mantissa, as negative exponents are not normal.
        ASSERT_TRUE(IsNormalAndNear(a / b, x / y, x / y));
        ASSERT_TRUE(IsNormalAndNear(b / a, y / x, y / x));
        ASSERT_EQ(a < b, x < y);
        ASSERT_EQ(a > b, x > y);
    }
    // The expected power starts from the double 2.1 widened, not from 2.1L: the rounding error of
    // the base grows about 3000 times in the result. The scale needs only the right size, so 2.1L
    // will do there.
    EXPECT_TRUE(IsNormalAndNear(BigValue::Pow(2.1, 3000), std::pow(2.1 * 1.0L, 3000), std::pow(2.1L, 3000)));
}

TEST(BigValue, ArithmeticAndDisplayAllocateNothing) {
    std::string text;
    // Room is reserved before the count is read, so that AppendTo growing the string cannot be
    // taken for an allocation of its own.
    text.reserve(64);
    const std::size_t before = testing_support::AllocationCount();
    BigValue total = 1;
    for (int i = 1; i < 200; ++i) total = BigValue::Max(total * 7.5 + BigValue::Pow(1.3, i) - i, total / 3);
    total.AppendTo(text);
    EXPECT_EQ(testing_support::AllocationCount(), before);
}

TEST(BigValue, DisplayTexts) {
    // Decimals before a suffix are cut, not rounded: a double holds 2.3 slightly too low, so 2300
    // reads 2.29K. Without a suffix the amount is rounded to a whole number, so 999.5 reads 1,000.
    const std::pair<BigValue, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {999.5, "1,000"},
        {-5000, "-5,000"},
        {1234, "1.23K"},
        {2300, "2.29K"},
        {2.5e7, "25.00M"},
        {BigValue::FromRaw(1, 306), "1.00Uncn"},
        {BigValue::FromRaw(1, 309), "999.99Uncn"},
        {BigValue::FromRaw(1, 600) * 0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ValueString(), text);
    EXPECT_EQ(BigValue(12.5).ValueStringDecimal(), "12.50");
    EXPECT_EQ(BigValue(150).ValueStringDecimal(), "150");
}

TEST(BigValue, CornersOfTheNormalForm) {
    EXPECT_EQ(BigValue(2e6) - 3e6, BigValue::FromRaw(-1e6, 0));
    // Dividing by zero gives back the dividend.
    EXPECT_EQ(BigValue(1234) / 0, BigValue(1234));
    EXPECT_EQ(BigValue::Pow(0, -2), BigValue(1));
    // Equality compares mantissa and exponent as stored, and FromRaw does not normalise, so an
    // expected value has to be written in the very form the result takes.
    EXPECT_NE(BigValue::FromRaw(1, 3), BigValue::FromRaw(1000, 0));
    EXPECT_EQ((BigValue::FromRaw(1, 150) + 1).CoreExponent(), 147);
    EXPECT_EQ(BigValue(12.2).Ceiled(), BigValue(13));
    EXPECT_EQ(BigValue(1200.5).Floored(), BigValue(1200.5));
}

TEST(BigValue, ExtremesSaturate) {
    const BigValue most = BigValue::MaxValue();
    EXPECT_GT(most * most, BigValue::FromRaw(1, 3000));
    EXPECT_LT(1 / most / most, 1);
    // The smallest int has no positive counterpart, so Pow cannot simply negate the exponent.
    EXPECT_LT(BigValue::Pow(2, std::numeric_limits<int>::min()), 1);
    // Converting a double outside the integer's range is undefined in C++, so ToLong and ToInt
    // have to clamp first, and NaN becomes 0.
    EXPECT_EQ(BigValue(1e30).ToLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(BigValue(-1e30).ToInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(BigValue(std::nan("")).ToLong(), 0);
    EXPECT_LT(BigValue::FromRaw(1, 600) - BigValue::FromRaw(1, 600), 5);
}

// Amounts grow past the last power of 1000 that has a name, and show as the largest that has one.
TEST(BigValue, AmountsPastTheLastNameShowAsTheLargestNamed) {
    const std::string largest = BigValue::LargestShown().ValueString();
    EXPECT_EQ(largest, "999.99Uncn");
    const BigValue cases[] = {
        BigValue::Pow(10, 400),
        BigValue::Pow(BigValue(1.1), 100000),
        BigValue::FromRaw(24, 300) * BigValue::FromRaw(1, 300),
        BigValue(1e308) * 1e308,
        BigValue::FromRaw(std::numeric_limits<double>::infinity(), 3),
        BigValue::MaxValue(),
    };
    for (const BigValue& amount : cases) {
        EXPECT_EQ(amount.ValueString(), largest) << amount.CoreValue() << 'e' << amount.CoreExponent();
        EXPECT_EQ(amount.ToString().find("INF"), std::string::npos) << amount.ToString();
    }
    EXPECT_EQ(BigValue::FromRaw(5, 306).ValueString(), "5.00Uncn");
    EXPECT_EQ(BigValue::FromRaw(-std::numeric_limits<double>::infinity(), 3).ValueString(), "-" + largest);
    EXPECT_EQ(BigValue::FromRaw(std::nan(""), 3).ValueString(), "0");
    EXPECT_EQ(BigValue::FromRaw(0, 400).ValueString(), "0");
    // A saved 1e308 comes back normalised, so that nothing computed from it overflows the mantissa.
    BigValue saved = BigValue::FromRaw(1e308, 0);
    // 1e308 becomes 100 at exponent 306. Times 1000 is then 100 at 309, where a plain double would
    // overflow.
    saved.MakeSafe();
    EXPECT_LT(saved.CoreValue(), 1000);
    EXPECT_EQ(saved.CoreExponent(), 306);
    EXPECT_EQ((saved * 1000).CoreExponent(), 309);
    EXPECT_NEAR((saved + saved).CoreValue(), 200, 1e-9);
}

// A damaged amount must never show "Infinity" or a blank, nor climb by itself when it is normalised again.
TEST(BigValue, AnAmountThatIsNoNumberBecomesZero) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double damaged : {std::nan(""), kInfinity, -kInfinity}) {
        BigValue amount = BigValue::FromRaw(damaged, 3);
        EXPECT_FALSE(amount.IsSoundAmount());
        amount.MakeSafe();
        amount.MakeSafe();
        // Since equality looks at both parts, this also demands that the exponent of 3 is gone.
        EXPECT_EQ(amount, BigValue(0)) << damaged;
        EXPECT_EQ(BigValue(damaged).ValueString(), "0");
        EXPECT_EQ((BigValue(5) + BigValue::FromRaw(damaged, 0)).ValueString(), "0");
    }
    // A difference far below zero stays a finite number, though it cannot reach exponent zero.
    for (BigValue negative : {BigValue::FromRaw(1, 99399) - BigValue::FromRaw(2, 99399),
                              BigValue::FromRaw(-5, 99399) * 1, BigValue(5) - BigValue::FromRaw(1, 900)}) {
        negative = negative * 1 - 1;
        negative.MakeSafe();
        EXPECT_TRUE(std::isfinite(negative.CoreValue())) << negative.CoreExponent();
        EXPECT_LT(negative.CoreValue(), 0);
        // Searching for "nf" catches both "inf" and "Inf".
        EXPECT_EQ(negative.ValueString().find("nf"), std::string::npos) << negative.ValueString();
    }
    EXPECT_FALSE(BigValue(-1).IsSoundAmount());
    EXPECT_FALSE(BigValue::MaxValue().IsSoundAmount());
    EXPECT_TRUE(BigValue(1e308).IsSoundAmount());
}

}  // namespace
}  // namespace game
