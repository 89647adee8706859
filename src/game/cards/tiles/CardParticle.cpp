/*
 * Reports where the sparkle is shown whenever it is enabled, so fromOverview has to be set before
 * that.
 */
#include "game/cards/tiles/CardParticle.h"

#include "game/base/identity/CardIDFwd.h"
namespace game {

REGISTER(CardParticle);

void CardParticle::SetParticleScale(Vec2 scale) {
    for (const Ref<Object>& particle : particles) particle->SetLocalScale(scale);
}

void CardParticle::OnEnable() {
    InOverview.Invoke(fromOverview);
    InInspectionScreen.Invoke(!fromOverview);
}

}  // namespace game
