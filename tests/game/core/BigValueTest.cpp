#include "game/core/values/BigValue.h"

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
    if (normal && std::abs(Wide(value) - expected) <= std::abs(scale) * 1e-12L) return testing::AssertionSuccess();
    return testing::AssertionFailure() << value.CoreValue() << 'e' << value.CoreExponent() << " is not " << expected;
}

TEST(BigValue, AgreesWithWideArithmeticOnRandomOperands) {
    RandomSource random(7);
    for (int i = 0; i < 20000; ++i) {
        // Up to 10^2000, far past a double, and near enough to one another for the step budget.
        const int exponent = 3 * random.Range(0, i % 2 ? 660 : 4);
        const BigValue a = BigValue::FromRaw(random.Range(1.0f, 999.0f), exponent);
        const BigValue b =
            BigValue::FromRaw(random.Range(1.0f, 999.0f), exponent + 3 * random.Range(0, i % 3 ? 3 : 30));
        const long double x = Wide(a), y = Wide(b);
        const BigValue low = x < y ? a : b, high = x < y ? b : a;

        ASSERT_TRUE(IsNormalAndNear(a + b, x + y, x + y));
        ASSERT_TRUE(IsNormalAndNear(b + a, x + y, x + y));
        ASSERT_TRUE(IsNormalAndNear(high - low, std::abs(x - y), x + y));
        ASSERT_TRUE(IsNormalAndNear(a * b, x * y, x * y));
        ASSERT_TRUE(IsNormalAndNear(a / b, x / y, x / y));
        ASSERT_TRUE(IsNormalAndNear(b / a, y / x, y / x));
        ASSERT_EQ(a < b, x < y);
        ASSERT_EQ(a > b, x > y);
    }
    EXPECT_TRUE(IsNormalAndNear(BigValue::Pow(2.1, 3000), std::pow(2.1 * 1.0L, 3000), std::pow(2.1L, 3000)));
}

TEST(BigValue, ArithmeticAndDisplayAllocateNothing) {
    std::string text;
    text.reserve(64);
    const std::size_t before = testing_support::AllocationCount();
    BigValue total = 1;
    for (int i = 1; i < 200; ++i) total = BigValue::Max(total * 7.5 + BigValue::Pow(1.3, i) - i, total / 3);
    total.AppendTo(text);
    EXPECT_EQ(testing_support::AllocationCount(), before);
}

TEST(BigValue, DisplayTexts) {
    const std::pair<BigValue, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {999.5, "1,000"},
        {-5000, "-5,000"},
        {1234, "1.23K"},
        {2300, "2.29K"},
        {2.5e7, "25.00M"},
        {BigValue::FromRaw(1, 306), "1.00Uncn"},
        {BigValue::FromRaw(1, 309), "1.00.INF"},
        {BigValue::FromRaw(1, 600) * 0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ValueString(), text);
    EXPECT_EQ(BigValue(12.5).ValueStringDecimal(), "12.50");
    EXPECT_EQ(BigValue(150).ValueStringDecimal(), "150");
}

TEST(BigValue, CornersOfTheNormalForm) {
    EXPECT_EQ(BigValue(2e6) - 3e6, BigValue::FromRaw(-1e6, 0));
    EXPECT_EQ(BigValue(1234) / 0, BigValue(1234));
    EXPECT_EQ(BigValue::Pow(0, -2), BigValue(1));
    EXPECT_NE(BigValue::FromRaw(1, 3), BigValue::FromRaw(1000, 0));
    EXPECT_EQ((BigValue::FromRaw(1, 150) + 1).CoreExponent(), 147);
    EXPECT_EQ(BigValue(12.2).Ceiled(), BigValue(13));
    EXPECT_EQ(BigValue(1200.5).Floored(), BigValue(1200.5));
}

TEST(BigValue, ExtremesSaturate) {
    const BigValue most = BigValue::MaxValue();
    EXPECT_GT(most * most, BigValue::FromRaw(1, 3000));
    EXPECT_LT(1 / most / most, 1);
    EXPECT_LT(BigValue::Pow(2, std::numeric_limits<int>::min()), 1);
    EXPECT_EQ(BigValue(1e30).ToLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(BigValue(-1e30).ToInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(BigValue(std::nan("")).ToLong(), 0);
    EXPECT_LT(BigValue::FromRaw(1, 600) - BigValue::FromRaw(1, 600), 5);
}

}  // namespace
}  // namespace game
