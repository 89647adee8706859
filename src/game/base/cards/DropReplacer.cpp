/*
 * Overwrites matching drops in place, so the list keeps its length and order.
 */
#include "game/base/cards/DropReplacer.h"

namespace game {

void DropReplacer::Replace(std::vector<DropResult>& drops) const {
    for (DropResult& drop : drops)
        if (drop.id == replace) drop = {with, value};
}

}  // namespace game
