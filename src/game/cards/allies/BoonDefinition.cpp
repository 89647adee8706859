/*
 * Spreads `value` evenly over the levels: with 10 levels from 1 to 10, level 4 gives 4.
 */
#include "game/cards/allies/BoonDefinition.h"

namespace game {

float BoonDefinition::CalcBoonValue(int level) const {
    return value.Lerp(static_cast<float>(level - 1) / static_cast<float>(levels - 1));
}

}  // namespace game
