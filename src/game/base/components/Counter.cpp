/*
 * Leads additions, subtractions and set values through HandleValue, which ignores a value that is
 * already held.
 */
#include "game/base/components/Counter.h"

namespace game {

REGISTER(Counter);

void Counter::Add(int plus) {
    if (plus != 0) HandleValue(lastValue + plus, plus > 0);
}

void Counter::Subtract(int minus) {
    // Subtracting a negative number counts as a rise: 5 minus -2 gives 7.
    if (minus != 0) HandleValue(lastValue - minus, minus < 0);
}

bool Counter::HandleValue(int value, bool higher) {
    if (value == lastValue) return false;
    // Stored before the events, so that a listener asking for LastValue gets the new number.
    lastValue = value;
    onValueChanged.Invoke(value);
    (higher ? onValueUp : onValueDown).Invoke(value);
    return true;
}

}  // namespace game
