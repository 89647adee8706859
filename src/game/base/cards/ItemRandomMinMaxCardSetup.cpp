/*
 * Draws an amount by picking a number of steps and scaling it up.
 */
#include "game/base/cards/ItemRandomMinMaxCardSetup.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

REGISTER(ItemRandomMinMaxCardSetup);

BigValue ItemRandomMinMaxCardSetup::GetCardValue(const CardDraw& draw) const {
    const int step = stepped ? stepSize : 1;
    // Range leaves out its upper end, hence the + 1: 10 to 100 in steps of 5 draws 2 to 20.
    return draw.random.Range(min / step, max / step + 1) * step;
}

void ItemRandomMinMaxCardSetup::Check() const {
    Require(0 <= min && min <= max, "an item's range must run upwards from 0 or more");
    // GetCardValue divides by the step.
    Require(stepSize > 0, "stepSize must be at least 1");
}

}  // namespace game
