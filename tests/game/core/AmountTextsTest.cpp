#include "game/base/values/AmountTexts.h"

#include <gtest/gtest.h>

#include "support/Allocations.h"

namespace game {
namespace {

// Many more figures than slots, in two sets of marks, so that slots are shared, overwritten and found again.
TEST(AmountTexts, GiveWhatTheAmountWritesItself) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<BigValue> amounts = {
        0,
        -0.0,
        999.5,
        -5000,
        BigValue::FromRaw(1e20, 0),
        std::nan(""),
        kInfinity,
        -kInfinity,
        BigValue::FromRaw(1, 309),
        BigValue::FromRaw(1, 600) * 0,
        BigValue::MaxValue(),
        BigValue::FromRaw(1000, 0),
        BigValue::FromRaw(1, 3),
    };
    RandomSource random(11);
    for (int i = 0; i < 300; ++i) {
        // The same mantissa at several exponents, and sums of the kind a label counts up.
        const double mantissa = i % 3 ? random.Range(1.0f, 999.0f) : random.Range(0, 1000) / 4.0;
        for (const int exponent : {0, 3, 6, 9, 306}) amounts.push_back(BigValue::FromRaw(mantissa, exponent));
        amounts.push_back(BigValue(mantissa) + BigValue(random.Range(0.0f, 2000.0f)));
    }
    const NumberSeparators marks[] = {{}, {",", "."}, {".", " "}};

    AmountTexts texts;
    std::string shown;
    std::string expected;
    int mismatches = 0;
    for (int i = 0; i < 40000; ++i) {
        const BigValue& amount = amounts[static_cast<std::size_t>(random.Range(0, static_cast<int>(amounts.size())))];
        const NumberSeparators& separators = marks[i / 5000 % 3];
        shown = "x";
        texts.AppendTo(shown, amount, separators);
        expected = "x";
        amount.AppendTo(expected, separators);
        if (shown != expected && ++mismatches <= 5)
            ADD_FAILURE() << amount.CoreValue() << 'e' << amount.CoreExponent() << ": " << shown << " for " << expected;
    }
    EXPECT_EQ(mismatches, 0);

    // Figures shown before cost no new text.
    shown.reserve(64);
    std::size_t before = 0;
    for (int i = 0; i < 2; ++i) {
        before = testing_support::AllocationCount();
        shown.clear();
        texts.AppendTo(shown, BigValue::FromRaw(1e20, 0), marks[0]);
        texts.AppendTo(shown, BigValue::FromRaw(2.5, 3), marks[0]);
    }
    EXPECT_EQ(testing_support::AllocationCount(), before);
    EXPECT_EQ(shown, "100,000,000,000,000,000,0002.50K");
}

}  // namespace
}  // namespace game
