#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// The texts of the amounts shown lately, so that a crowd of labels showing the same few figures writes each
// figure once. A text is reused only for the very same amount in the very same marks; anything else is written
// afresh over the text that shared its slot.
class AmountTexts {
public:
    // Appends what `amount.AppendTo(out, separators)` would.
    void AppendTo(std::string& out, const BigValue& amount, const NumberSeparators& separators);

    static constexpr int kSlotBits = 8;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

private:
    struct Slot {
        std::uint64_t valueBits = 0;
        std::int64_t exponent = 0;
        bool filled = false;
        std::string text;
    };

    std::array<Slot, kSlots> slots;
    // The marks that every filled slot was written in.
    std::string decimalMark;
    std::string groupMark;
};

}  // namespace game
