/*
 * Maps three fractions onto the usable part of the images' fill, so 0 gives `minimumFill` and 1
 * gives `maximumFill`.
 */
#include "game/ui/meters/StatGaugeScript.h"

namespace game {

REGISTER(StatGaugeScript);

void StatGaugeScript::SetValues(float currentValue, float addedValue, float maxValue) {
    const float span = maximumFill - minimumFill;
    currentFill->SetFillAmount(minimumFill + span * currentValue);
    addedFill->SetFillAmount(minimumFill + span * addedValue);
    maxFill->SetFillAmount(minimumFill + span * maxValue);
}

}  // namespace game
