/*
 * Times an effect and then returns it to `parent`, which must be set by then.
 */
#include "game/base/pools/EffectPoolTimedObject.h"

#include "game/base/pools/EffectPool.h"

namespace game {

REGISTER(EffectPoolTimedObject);

void EffectPoolTimedObject::Animate(float seconds) {
    // An earlier timer would release the effect too soon.
    isAnimating.Stop();
    isAnimating = StartTask(ReleaseAfter(seconds));
}

Task EffectPoolTimedObject::ReleaseAfter(float seconds) {
    co_await Seconds{seconds};
    parent->Release(*this);
}

}  // namespace game
