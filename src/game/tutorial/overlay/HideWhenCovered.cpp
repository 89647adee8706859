#include "game/tutorial/overlay/HideWhenCovered.h"

#include "game/base/BaseGameController.h"

namespace game {

REGISTER(HideWhenCovered);

void HideWhenCovered::OnLateUpdate() {
    isCovered = controllers && controllers->run.IsCoveredByOverlay(pointedAt ? *pointedAt : GetObject());
    if (!fade) {
        if (!isCovered) return;
        fade = GetComponent<CanvasGroup>();
        if (!fade) fade = GetObject().AddComponent<CanvasGroup>();
    }
    fade->alpha = isCovered ? 0 : 1;
    fade->blocksTouches = !isCovered;
}

// Shown again, it starts from what lies over it then, not from what lay over it when it went.
void HideWhenCovered::OnDisable() {
    isCovered = false;
    if (fade) {
        fade->alpha = 1;
        fade->blocksTouches = true;
    }
}

}  // namespace game
