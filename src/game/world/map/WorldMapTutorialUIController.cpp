/*
 * Shows the focus and the hand together at a target between Open and Close, and follows the target
 * each update, so both stay on it when it moves.
 */
#include "game/world/map/WorldMapTutorialUIController.h"

#include "game/tutorial/overlay/FocusScript.h"

namespace game {

REGISTER(WorldMapTutorialUIController);

void WorldMapTutorialUIController::Open(Object& target) {
    currentTarget = &target;
    focus->ShowFocus();
    tutorialHand->Show();
    SetPosition(target.Position());
}

void WorldMapTutorialUIController::Close() {
    currentTarget = nullptr;
    focus->HideFocus();
    tutorialHand->Hide();
}

void WorldMapTutorialUIController::OnUpdate() {
    if (currentTarget) SetPosition(currentTarget->Position());
}

}  // namespace game
