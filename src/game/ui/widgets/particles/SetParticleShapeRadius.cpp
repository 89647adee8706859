/*
 * Registers the component, whose setters write straight to the particle system.
 */
#include "game/ui/widgets/particles/SetParticleShapeRadius.h"

namespace game {

REGISTER(SetParticleShapeRadius);

}  // namespace game
