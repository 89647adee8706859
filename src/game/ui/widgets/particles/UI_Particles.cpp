/*
 * Initializes both currency emitters, passing this object to each.
 */
#include "game/ui/widgets/particles/UI_Particles.h"

namespace game {

REGISTER(UI_Particles);

void UI_Particles::OnInitialize() {
    gemsParticle->Initialize(*this);
    mediumCurrency->Initialize(*this);
}

}  // namespace game
