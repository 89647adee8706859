#include "game/ui/widgets/animation/AnimationEvent.h"

namespace game {

REGISTER(AnimationEvent);

void AnimationEvent::Close() {
    onClose.Invoke();
    Hide();
}

}  // namespace game
