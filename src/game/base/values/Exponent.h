#pragma once

#include "game/Prelude.h"

namespace game {

// What a power of 1000 is called: `abbr` follows a displayed amount.
struct ExponentName {
    int digits = 0;
    std::string_view abbr;
    std::string_view name;
};

namespace Exponent {

// Exponents from here on are shown as infinite.
constexpr int ExponentMax = 309;

ExponentName GetExponent(int exponent);

}  // namespace Exponent

}  // namespace game
