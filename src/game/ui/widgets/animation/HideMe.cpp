#include "game/ui/widgets/animation/HideMe.h"

namespace game {

REGISTER(HideMe);

void HideMe::OnCreate() {
    if (onAwake) GetObject().Hide();
}

}  // namespace game
