/*
 * Swaps the star's picture and raises its event on activation only.
 */
#include "game/services/rating/RateUsStar.h"

#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(RateUsStar);

void RateUsStar::SetState(bool active) {
    image->sprite = active ? activeVisual : inactiveVisual;
    if (active) onSetActive.Invoke();
}

}  // namespace game
