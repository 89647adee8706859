/*
 * Turns the back key, the mouse wheel and the first touch into panning, island selection or a
 * return to a stage. UpdateInput handles the back key before the press, and a touch runs from
 * StartDragging through UpdateDragging to StopDragging. Between frames touchLength keeps the time
 * held, touchMovement the path covered and lastTouchPos the previous sample. StopDragging judges
 * by time and distance whether the touch was a tap, and Tap then offers the islands under it to
 * worldController.
 */
#include "engine/input/PointerModule.h"
#include "game/base/DevLog.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/map/WorldCamera.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"
#include "game/world/map/WorldUIController.h"

namespace game {

// How the map takes drags, taps and the back key.

namespace {

constexpr float kFallbackDpi = 160;
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kWorldUnitsPerNotch = 3;
constexpr std::size_t kMaxHits = 2;

}  // namespace

void WorldMapController::UpdateInput() {
    if (!initialized || leaving) return;
    HandleBackButton();
    HandlePress();
}

// The first press brings the view back to the player's island, the second returns to the battle.
void WorldMapController::HandleBackButton() {
    // The order matters: MoveBackToCurrentIsland does the work of the first press, so it is
    // reached only when the key is down and going back is allowed. GoBack runs only when it
    // answers false.
    if (!Input::KeyPressed(Key::Back) || !CanGoBack() || MoveBackToCurrentIsland()) return;
    GoBack();
}

void WorldMapController::ReturnToBattle() {
    if (!initialized || leaving || !CanGoBack()) return;
    if (const Ref<Island> current = IslandOfCurrentStage(); current && worldController->currentIsland != current.Get())
        worldController->ChangeSelection(current);
    GoBack();
}

bool WorldMapController::CanGoBack() const {
    // This step allows no drag, so the view has to stay on its play button.
    return currentTutorial != WorldMapTutorialStage::PLAYSTAGE2 && !worldCamera->IsMoving() && !IsUnlocking();
}

void WorldMapController::GoBack() {
    GoToStage(unlockingIsland ? unlockingIsland->GetStageID(*worldSetup) : playerState->currentStage);
}

void WorldMapController::LockInput() {
    CancelDragging();
    isLocked = true;
}

void WorldMapController::CancelDragging() {
    isDragging = false;
    touchLength = touchMovement = 0;
}

void WorldMapController::HandlePress() {
    if (isLocked) return;
    if (Input::Wheel() != 0 && !isTutorial) Pan({0, Input::Wheel() * kWorldUnitsPerNotch});
    if (Input::Touches().empty()) return;

    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) return StartDragging(touch.position);
    // A touch that StartDragging turned down, or one cut short by LockInput, leaves isDragging
    // false, so its later phases do nothing.
    if (!isDragging || touch.phase == TouchPhase::Canceled) return;
    if (touch.phase == TouchPhase::Ended)
        StopDragging(touch.position);
    else
        UpdateDragging(touch.position);
}

void WorldMapController::StartDragging(Vec2 screenPosition) {
    CancelDragging();
    const PointerModule* pointer = PointerModule::Current();
    if (pointer && pointer->IsPointerOverInterface() && pointer->Selected()) return;
    isDragging = true;
    lastTouchPos = touchStartPosition = screenPosition;
}

void WorldMapController::UpdateDragging(Vec2 screenPosition) {
    // Time counts in the tutorial too, because StopDragging needs it to recognise a tap. The map
    // itself does not follow the finger there.
    touchLength += Time::Delta();
    if (isTutorial) return;
    const Vec2 from = std::exchange(lastTouchPos, screenPosition);
    touchMovement += glm::distance(from, screenPosition);
    // By now lastTouchPos has advanced, so movement inside the dead zone is dropped rather than
    // saved up, and the map does not jump once the threshold is passed.
    if (touchMovement < movementDeadzone) return;
    const Camera& camera = *worldCamera->activeCamera;
    // Old point minus new point, so the map follows the finger: with a positive speed, a drag to
    // the right moves the camera left.
    Pan((camera.ScreenToWorld(from) - camera.ScreenToWorld(screenPosition)) * movementSpeed);
}

void WorldMapController::Pan(Vec2 worldDistance) {
    worldCamera->SetPosition(worldController->worldMapBounds.Clamp(worldCamera->position() + worldDistance));
}

void WorldMapController::StopDragging(Vec2 screenPosition) {
    isDragging = false;
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : kFallbackDpi;
    // This is the straight line from start to end, not the path covered. At 160 dpi, 80 pixels are
    // 0.5 inch, or 1.27 centimetres.
    const float centimetres = glm::distance(touchStartPosition, screenPosition) / dpi * kCentimetresPerInch;
    if (touchLength > tapLength || centimetres > dragDistanceTreshold) return;
    if (worldUIController->islandPopUp->IsAnimating() || worldUIController->islandLocked->IsAnimating() ||
        worldCamera->IsMoving())
        return;
    Tap(ScreenToWorld(screenPosition));
}

void WorldMapController::Tap(Vec2 worldPoint) {
    if (isTutorial && currentTutorial != WorldMapTutorialStage::SELECTSTAGE2) return;
    // An event that was selected before its start has none, and answers a second tap.
    const bool hasBubble = worldUIController->islandPopUp->IsVisible() || worldUIController->islandLocked->IsVisible();

    Physics::OverlapPoint(worldPoint, LayerBit(Physics::LayerNamed("Island")), hitArray, kMaxHits);
    for (const Ref<CircleCollider>& hit : hitArray) {
        const Ref<BaseIsland> island = hit->GetComponent<BaseIsland>();
        if (!island || (island == worldController->currentIsland && hasBubble)) continue;
        if (!worldController->ChangeSelection(island)) continue;
        // The next step needs a play button that leads to an ordinary stage.
        if (isTutorial && worldController->currentIsland && !island->IsEventStage()) EndStage2SelectTutorial();
        SelectIsland(*island);
        DevLog::Log(this, "Selected island: {0}", island->Name());
    }
}

}  // namespace game
