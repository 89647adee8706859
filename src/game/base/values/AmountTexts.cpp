#include "game/base/values/AmountTexts.h"

#include <cstring>

namespace game {

void AmountTexts::AppendTo(std::string& out, const BigValue& amount, const NumberSeparators& separators) {
    if (separators.decimal != decimalMark || separators.group != groupMark) {
        for (Slot& slot : slots) slot.filled = false;
        decimalMark = separators.decimal;
        groupMark = separators.group;
    }
    // The bits, not the value, so that the two zeros and every NaN keep slots of their own. Copied, since the
    // browser's library has no std::bit_cast.
    const double value = amount.CoreValue();
    std::uint64_t valueBits = 0;
    std::memcpy(&valueBits, &value, sizeof value);
    const auto exponent = amount.CoreExponent();
    const std::uint64_t mixed =
        (valueBits ^ static_cast<std::uint64_t>(exponent) * 0xC2B2AE3D27D4EB4FULL) * 0x9E3779B97F4A7C15ULL;
    Slot& slot = slots[mixed >> (64 - kSlotBits)];
    if (!slot.filled || slot.valueBits != valueBits || slot.exponent != exponent) {
        slot.text.clear();
        amount.AppendTo(slot.text, separators);
        slot.valueBits = valueBits;
        slot.exponent = exponent;
        slot.filled = true;
    }
    out += slot.text;
}

}  // namespace game
