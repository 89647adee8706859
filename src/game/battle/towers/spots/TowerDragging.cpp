#include "game/battle/towers/spots/TowerDragging.h"

#include "engine/input/PointerModule.h"
#include "game/base/BaseGameController.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/economy/bags/BonusPickup.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

namespace {

using enum TutorialStage;

constexpr std::size_t kMaxHits = 20;

bool IsPressingInterface() {
    const PointerModule* pointer = PointerModule::Current();
    return pointer && pointer->IsPointerOverInterface() && pointer->Selected();
}

// A press on a slot that the stash card has not opened yet says so.
void RefuseLockedStashSpot(const TowerSpotController& spots, Vec2 point, float reach) {
    // A slot is about three units wide, so a small shake is enough.
    constexpr float kShakeDistance = 0.25f;
    for (const Ref<TowerLocationScript>& spot : spots.spotsStash) {
        if (!spot || spot->isUnlocked || !spot->IsActiveInHierarchy()) continue;
        if (glm::distance(point, spot->Position()) > reach) continue;
        return RefusePress(spot->GetObject(), "refusedStashSlot", kShakeDistance);
    }
}

bool Holds(const TowerLocationScript& spot, int towerID) {
    return spot.CurrentTower && spot.CurrentTower->ID() == towerID;
}

}  // namespace

StageScript& TowerDragging::Stage() const {
    return *controllers->stageActive;
}

const GameSettings& TowerDragging::Settings() const {
    return *controllers->gameSettings;
}

void TowerDragging::HandlePress() {
    // A restart or the stage may have taken the tower out of the player's hand.
    if (isDragging && !(objectBeingDragged && objectBeingDragged->Dragged() && objectBeingDragged->IsActiveSelf()))
        CancelDragging();

    const std::span<const Touch> touches = Input::Touches();
    const Touch touch = touches.empty() ? Touch{.phase = TouchPhase::Canceled} : touches.front();
    const bool isHeld = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    if (IsDraggingBlocked()) {
        if (isHeld) CancelDragging();
        return;
    }

    if (touch.phase == TouchPhase::Began) return StartDragging(touch.position);
    if (touch.phase == TouchPhase::Canceled) return CancelDragging();
    UpdateDragging(touch.position);
    if (touch.phase == TouchPhase::Ended) StopDragging();
}

bool TowerDragging::IsDraggingBlocked() const {
    if (controllers->tutorial->CurrentTutorial() == BUYLOOTBOX1 || controllers->infoBox->IsVisible()) return true;
    return (controllers->tutorial->IsBetweenTutorial(MERGE, NEWMERGE3) ||
            controllers->tutorial->IsBetweenTutorial(MERGE2, NEWMERGE7)) &&
           AreTowersMerging();
}

bool TowerDragging::AreTowersMerging() const {
    return algo::AnyOf(Stage().spots->spotsTowerAll, [](const TowerLocationScript* spot) {
        return spot->CurrentTower && !spot->CurrentTower->IsNotMerging();
    });
}

void TowerDragging::StartDragging(Vec2 screenPosition) {
    CancelDragging();
    if (IsPressingInterface()) return;
    const Vec2 point = ScreenToWorld(screenPosition);

    // A bag is tapped on purpose, so it wins over a tower that is merely near.
    Physics::OverlapPoint(point, LayerBit(BaseGameController::layerPickup), hitArray, kMaxHits);
    for (const Ref<CircleCollider>& hit : hitArray)
        if (const Ref<BonusPickup> pickup = hit->GetComponent<BonusPickup>()) return pickup->Interact();

    TowerBase* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (TowerBase* tower : controllers->towers->ActiveTowers()) {
        const float distance = glm::distance(point, tower->Position());
        if (!tower->IsNotMerging() || distance >= best || distance > Settings().distanceTouchSnap) continue;
        nearest = tower;
        best = distance;
    }
    if (nearest) return HandlePressDownTower(*nearest);
    RefuseLockedStashSpot(*Stage().spots, point, Settings().distanceTouchSnap);
}

void TowerDragging::HandlePressDownTower(TowerBase& tower) {
    if (!MayPickUp(tower)) return;
    objectBeingDragged = &tower;
    isDragging = true;
    tower.StartDragging();
}

bool TowerDragging::MayPickUp(const TowerBase& tower) const {
    const TowerBase* pointedAt = controllers->tutorial->TowerPlacementTarget();
    switch (controllers->tutorial->CurrentTutorial()) {
        case MERGE: return tower.ID() == 0;
        case MERGE2: return tower.ID() == 2;
        case PLACEMENT2:
        case PLACEMENT3: return pointedAt && pointedAt->ID() == tower.ID();
        default: return true;
    }
}

void TowerDragging::UpdateDragging(Vec2 screenPosition) {
    if (!objectBeingDragged) return;
    const Vec2 point = ScreenToWorld(screenPosition) + Settings().offsetDragging;
    objectBeingDragged->SetPosition(point);
    objectBeingDragged->SetState(Stage().stashBorder->IsInsideCollider(point));

    const Ref<TowerLocationScript> closest = GetClosestDestination();
    dropTarget = closest && MayDropOn(*closest) ? closest : nullptr;
}

Ref<TowerLocationScript> TowerDragging::GetClosestDestination() const {
    TowerLocationScript* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    const auto consider = [&](TowerLocationScript* spot) {
        if (!spot) return;
        const float distance = glm::distance(objectBeingDragged->Position(), spot->Position());
        if (distance >= best || distance > Settings().distanceTouchSnap) return;
        closest = spot;
        best = distance;
    };
    consider(Stage().spots->spotTrash);
    for (TowerLocationScript* spot : Stage().spots->unlockedSpotsAll) consider(spot);
    return closest;
}

bool TowerDragging::MayDropOn(const TowerLocationScript& spot) const {
    if (spot.GetSpotType() == TowerSpotType::Trash) {
        if (Stage().IsFirstStage() && !controllers->tutorial->CompletedFirstSteps()) return false;
        if (controllers->tutorial->IsTutorial() && controllers->tutorial->CurrentTutorial() != TRASHCAN) return false;
    }
    switch (controllers->tutorial->CurrentTutorial()) {
        case MERGE: return Holds(spot, 1);
        case MERGE2: return Holds(spot, 3);
        case PLACEMENT2:
        case PLACEMENT3: {
            const Ref<FirstStageScript> first = controllers->stageActive.As<FirstStageScript>();
            return first && first->towerLocation1 == &spot;
        }
        default: return objectBeingDragged->parent != &spot;
    }
}

void TowerDragging::StopDragging() {
    if (const Ref<TowerBase> tower = objectBeingDragged) {
        const Ref<TowerLocationScript> target = GetClosestDestination();
        if (target && MayDropOn(*target)) target->PlaceTower(tower);
    }
    CancelDragging();
}

// The tower's spot pulls it into place.
void TowerDragging::CancelDragging() {
    isDragging = false;
    dropTarget = nullptr;
    if (const Ref<TowerBase> tower = std::exchange(objectBeingDragged, nullptr)) tower->StopDragging();
}

}  // namespace game
