#pragma once

#include "game/Prelude.h"

namespace game {

// A further showing of a notification. Its text is a term.
struct RepeatAlternative {
    // From the first showing.
    int hours = 1;
    // When given, the text from this repeat on.
    std::optional<Term> optionalAltText;

    static constexpr void Describe(auto& d) { FIELDS(d, hours, optionalAltText); }
};

}  // namespace game
