/*
 * Normalises an amount for storage: 899.9999999999 becomes 900, 2.5 becomes 2, and zero or less
 * becomes 0.
 */
#include "game/economy/currency/WholeAmount.h"

namespace game {

BigValue WholeAmount(const BigValue& amount) {
    constexpr double kTolerance = 1e-6;
    constexpr int kLargestExactExponent = 6;

    if (amount <= 0) return 0;
    // Larger amounts pass through unrounded.
    if (amount.CoreExponent() > kLargestExactExponent) return amount;
    const double number = amount.ToDouble();
    if (std::abs(number - std::round(number)) <= kTolerance) return std::round(number);
    return amount.CoreExponent() == 0 ? std::trunc(number) : amount;
}

}  // namespace game
