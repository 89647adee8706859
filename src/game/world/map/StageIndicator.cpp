/*
 * Each late update puts the pin on its target's position, or hides it without one.
 */
#include "game/world/map/StageIndicator.h"

#include "game/tutorial/overlay/FocusScript.h"

namespace game {

REGISTER(StageIndicator);

void StageIndicator::OnLateUpdate() {
    pin->SetActive(currentTarget != nullptr);
    if (currentTarget) SetPosition(currentTarget->Position());
}

}  // namespace game
