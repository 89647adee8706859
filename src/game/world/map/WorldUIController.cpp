#include "game/world/map/WorldUIController.h"

#include "game/tutorial/overlay/FocusScript.h"
namespace game {

REGISTER(WorldMapTutorialUIController);
REGISTER(StageIndicator);
REGISTER(WorldUIController);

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

void StageIndicator::OnLateUpdate() {
    pin->SetActive(currentTarget != nullptr);
    if (currentTarget) SetPosition(currentTarget->Position());
}

void WorldUIController::OnInitialize() {
    islandPopUp->Initialize(*this);
    islandLocked->Initialize(*this);
    worldMapTutorial->Initialize(*this);
    stageIndicator->Initialize(*this);
}

}  // namespace game
