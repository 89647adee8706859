/*
 * Destroys its object 0.2 seconds after the component has started.
 */
#include "game/ui/widgets/particles/ParticleScript.h"

namespace game {

REGISTER(ParticleScript);

void ParticleScript::OnStart() {
    constexpr float kLifeSeconds = 0.2f;
    CallAfter(kLifeSeconds, [this] { GetObject().Destroy(); });
}

}  // namespace game
