#include "game/ui/widgets/animation/AnimateMe.h"

namespace game {

REGISTER(AnimateMe);

void AnimateMe::RestartAnimation() {
    Show();
    animation->Rebind();
}

void AnimateMe::OnDisable() {
    if (hideOnDisable) Hide();
}

}  // namespace game
