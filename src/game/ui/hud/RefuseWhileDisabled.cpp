/*
 * Answers a click on a button that is there but not interactable by showing the refusal for its
 * term; a click on an interactable button, or on an object without one, is ignored here.
 */
#include "game/ui/hud/RefuseWhileDisabled.h"

#include <numbers>
#include "engine/scene/World.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/PressRefusal.h"

namespace game {

REGISTER(RefuseWhileDisabled);

void RefuseWhileDisabled::OnPointerClick(const Pointer& /*pointer*/) {
    const Ref<Button> button = GetComponent<Button>();
    if (button && !button->IsInteractable()) RefusePress(GetObject(), term.key);
}

}  // namespace game
