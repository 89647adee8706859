/*
 * Finds a phase by scanning them all and keeping the last match, so they must be listed by rising
 * level.
 */
#include "game/battle/towers/look/TowerVisuals.h"

namespace game {

REGISTER(TowerVisuals);

const TowerPhase& TowerVisuals::PhaseAt(int level) const {
    static const TowerPhase none;
    const TowerPhase* reached = &none;
    for (const TowerPhase& phase : phases)
        if (level >= phase.level) reached = &phase;
    return *reached;
}

}  // namespace game
