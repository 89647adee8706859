/*
 * Runs the world map from loading to departure. Once the app is ready, LateStart reads the save,
 * hands the hub to the islands, interface and camera, and shows the player's island or the one
 * about to unlock. From then on each update turns input into drags, which pan the camera within
 * the map's bounds, and taps, which go through ChangeSelection and then SelectIsland. The ways
 * into battle meet in GoToStage, whose ChangeScene task saves before it loads the scene. The flags
 * initialized, leaving, isLocked and isTutorial decide which input counts.
 */
#include "game/world/map/WorldMapController.h"

#include "engine/input/PointerModule.h"
#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageController.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/GotoScene.h"
#include "game/services/analytics/Analytics.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/map/EventIsland.h"
#include "game/world/map/WorldArtSettings.h"
#include "game/world/map/WorldCamera.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldUIController.h"

namespace game {

REGISTER(WorldMapController);

namespace {

using enum WorldMapTutorialStage;

// Both the name of the island's object and the key of its saved state, so the two must stay the
// same.
constexpr std::string_view kTutorialIsland = "Island_2";
// Seconds for the loading screen to cover the map.
constexpr float kLeaveDelay = 0.7f;

// Dragging and tapping.
constexpr float kFallbackDpi = 160;
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kWorldUnitsPerNotch = 3;
constexpr std::size_t kMaxHits = 2;

}  // namespace

Task WorldMapController::WaitForApp() {
    while (!app || !app->Initialized()) co_await NextFrame{};
    LateStart();
}

void WorldMapController::LateStart() {
    app->SetCurrentScene();
    gameSettings->lootboxes->UpdateList();
    // Before the islands load, which is when they save their unlock.
    unlockingIsland = FindUnlockCandidate();
    LoadTutorial();
    worldController->Initialize(*this);
    worldUIController->Initialize(*this);
    worldCamera->Initialize(*this);
    // Has to be set before IslandOfCurrentStage, which reads it unchecked. A save without a player
    // gives a default state.
    playerState = save->GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID)
                      .value_or(PlayerController::PlayerState());
    // SelectIsland returns early until this is set, so it must come before the calls below.
    initialized = true;

    // An island that unlocks now has the camera, and its pop-up opens when it is done; the current island's would
    // stand over the edge of the screen meanwhile.
    const bool isEventUnlocking = worldController->eventIsland && worldController->eventIsland->IsUnlocking();
    if (const Ref<Island> current = IslandOfCurrentStage()) {
        worldController->ChangeSelection(current);
        if (!unlockingIsland && !isEventUnlocking) SelectIsland(*current);
        worldCamera->MoveToPosition(current->position(), true);
        worldUIController->SetIndicatorTarget(current->arrowSocket);
    }
    if (!unlockingIsland) return;
    // SelectIsland was skipped above because its glide would still be running, and the camera
    // would ignore this one.
    worldCamera->MoveToPosition(unlockingIsland->position(), false);
    // In any other tutorial state the new island gets the camera but is left for the player to
    // tap.
    if (currentTutorial == PLAYING) StartTask(SelectOnceUnlocked());
}

// Takes the first row, in setup order, that is saved as available but not yet unlocked. Rows
// without a saved state are passed over.
Ref<Island> WorldMapController::FindUnlockCandidate() const {
    for (const IslandSetup& row : worldSetup->islands) {
        const auto state = save->GetObject<IslandState>(row.islandID);
        if (state && state->isAvailable && !state->isUnlocked) return worldController->GetIsland(row.islandID);
    }
    return nullptr;
}

Ref<Island> WorldMapController::IslandOfCurrentStage() const {
    const IslandSetup* row = worldSetup->GetIslandSetupByStage(playerState->currentStage);
    return row ? worldController->GetIsland(row->islandID) : nullptr;
}

Task WorldMapController::SelectOnceUnlocked() {
    while (IsUnlocking()) co_await NextFrame{};
    co_await NextFrame{};
    SelectIsland(*unlockingIsland);
    worldController->ChangeSelection(unlockingIsland);
}

// Turns false once the island has unlocked, while unlockingIsland stays set for GoBack.
bool WorldMapController::IsUnlocking() const {
    return unlockingIsland && !unlockingIsland->IsUnlocked();
}

bool WorldMapController::IsBlocked(const BaseIsland& island) const {
    return island.IsBlocked(*worldSetup);
}

// Moves the camera and lets the island respond, but leaves currentIsland alone. That is
// ChangeSelection's work, so callers that want both call both.
void WorldMapController::SelectIsland(BaseIsland& island) {
    if (!initialized) return;
    worldCamera->MoveToPosition(island.position(), false);
    island.OnSelected(*worldController, *worldUIController);
}

void WorldMapController::ClosePopups() {
    worldUIController->islandPopUp->Close();
    worldUIController->islandLocked->Close();
}

bool WorldMapController::MoveBackToCurrentIsland() {
    const Ref<Island> current = IslandOfCurrentStage();
    if (!current || worldController->currentIsland == current.Get()) return false;
    SelectIsland(*current);
    worldController->ChangeSelection(current);
    return true;
}

void WorldMapController::GoSelectedStage() {
    if (const BaseIsland* island = worldController->currentIsland) GoToStage(island->GetStageID(*worldSetup));
}

void WorldMapController::GoToStage(const std::string& stageID) {
    if (!initialized || stageID.empty()) return;
    if (currentTutorial == PLAYSTAGE2) EndStage2PlayTutorial();
    // A departure under way blocks a second one, so a double press saves and loads once.
    if (!worldController->currentIsland || leaving || goToScene->IsLoading()) return;
    leaving = StartTask(ChangeScene(stageID, worldController->currentIsland));
}

// Takes its own copy of the ID and its own reference to the island: the task outlives the call,
// and the caller's string may be gone after the wait.
Task WorldMapController::ChangeScene(std::string stageID, Ref<BaseIsland> island) {
    if (gameSettings->useLoadingScreen) app->ShowLoadingScreen();
    co_await Seconds{kLeaveDelay};

    // An event stage leaves currentStage as it was, so the player's place on the map survives the
    // event. An ordinary stage clears the event.
    if (StageController::IsEventStageID(stageID)) {
        playerState->eventStage = stageID;
    } else {
        playerState->eventStage.reset();
        playerState->currentStage = stageID;
    }
    save->SetObject(PlayerController::SAVE_PlayerID, *playerState);
    // Logged once per island, because the flag is saved with it. The same flag makes
    // StartStage2SelectTutorial skip the tutorial.
    if (!island->IsEventStage() && !island->state.isVisited) {
        Analytics::LogStageFirstVisit(stageID);
        island->state.isVisited = true;
        island->SaveState();
    }
    GameController::WriteTimeLastSeen(*save);
    // Writes the whole save, so it has to follow the changes above.
    app->Save();

    // From here UpdateInput, SelectIsland and GoToStage return early while the scene loads.
    initialized = false;
    goToScene->GotoAsync("MainGame", {&*app, &AppController::LoadingProgress});
}

// An interrupted tutorial starts over.
void WorldMapController::LoadTutorial() {
    currentTutorial = static_cast<WorldMapTutorialStage>(save->GetInt(SAVE_WorldTutorial));
    if (currentTutorial == SELECTSTAGE2 || currentTutorial == PLAYSTAGE2) StartStage2SelectTutorial();
}

void WorldMapController::SetTutorial(WorldMapTutorialStage step) {
    currentTutorial = step;
    isTutorial = step != PLAYING;
    save->SetInt(SAVE_WorldTutorial, static_cast<int>(step));
}

void WorldMapController::StartStage2SelectTutorial() {
    // A player who is past that island could never tap it.
    const Ref<Island> island = worldController->GetIsland(kTutorialIsland);
    const auto saved = save->GetObject<IslandState>(kTutorialIsland);
    if (!island || (saved && saved->isVisited)) return SetTutorial(PLAYING);

    SetTutorial(SELECTSTAGE2);
    worldUIController->worldMapTutorial->Open(island->GetObject());
}

void WorldMapController::EndStage2SelectTutorial() {
    // The saved step stays SELECTSTAGE2 until the delayed call. Meanwhile a tap on another island
    // works as usual and cannot end this step twice.
    isTutorial = false;
    worldUIController->worldMapTutorial->Close();
    CallAfter(0.25f, &WorldMapController::StartStage2PlayTutorial);
}

void WorldMapController::StartStage2PlayTutorial() {
    // Sets isTutorial again, which in this step turns off wheel, drags and taps until GoToStage
    // ends it.
    SetTutorial(PLAYSTAGE2);
    worldUIController->islandPopUp->ShowTutorialHand();
}

void WorldMapController::EndStage2PlayTutorial() {
    SetTutorial(PLAYING);
    worldUIController->islandPopUp->HideTutorialHand();
}

// Drags, taps and the back key.

void WorldMapController::UpdateInput() {
    if (!initialized || leaving) return;
    HandleBackButton();
    HandlePress();
}

// The first press brings the view back to the player's island, the second returns to the battle.
void WorldMapController::HandleBackButton() {
    // MoveBackToCurrentIsland acts as well as answers, so it stands last: it runs only when the
    // key is down and going back is allowed. If it returns true, it has used up the press.
    if (!Input::KeyPressed(Key::Back) || !CanGoBack() || MoveBackToCurrentIsland()) return;
    GoBack();
}

void WorldMapController::ReturnToBattle() {
    if (!initialized || leaving || !CanGoBack()) return;
    // After a tap on a locked island nothing is selected and GoToStage would do nothing, so the
    // player's own island is selected first.
    if (const Ref<Island> current = IslandOfCurrentStage(); current && worldController->currentIsland != current.Get())
        worldController->ChangeSelection(current);
    GoBack();
}

bool WorldMapController::CanGoBack() const {
    // This step allows no drag, so the view has to stay on its play button.
    return currentTutorial != WorldMapTutorialStage::PLAYSTAGE2 && !worldCamera->IsMoving() && !IsUnlocking();
}

void WorldMapController::GoBack() {
    // An island that unlocked during this visit takes precedence over the stage in the save.
    GoToStage(unlockingIsland ? unlockingIsland->GetStageID(*worldSetup) : playerState->currentStage);
}

void WorldMapController::LockInput() {
    // A finger still down when input is unlocked is then ignored until it presses anew.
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
    // A cancelled touch never becomes a tap; the next press clears what it left behind.
    if (!isDragging || touch.phase == TouchPhase::Canceled) return;
    if (touch.phase == TouchPhase::Ended)
        StopDragging(touch.position);
    else
        UpdateDragging(touch.position);
}

void WorldMapController::StartDragging(Vec2 screenPosition) {
    CancelDragging();
    const PointerModule* pointer = PointerModule::Current();
    // A press on a selected interface element starts no drag, so the rest of that touch is ignored
    // too.
    if (pointer && pointer->IsPointerOverInterface() && pointer->Selected()) return;
    isDragging = true;
    lastTouchPos = touchStartPosition = screenPosition;
}

void WorldMapController::UpdateDragging(Vec2 screenPosition) {
    // Counted before the tutorial check, because a tap in the tutorial is judged by its length
    // too.
    touchLength += Time::Delta();
    if (isTutorial) return;
    const Vec2 from = std::exchange(lastTouchPos, screenPosition);
    // Adds up the path, not the distance from the start: one pixel out and one back make 2, which
    // reaches a deadzone of 2. Movement before that is dropped, so the map does not jump when it
    // starts to follow.
    touchMovement += glm::distance(from, screenPosition);
    if (touchMovement < movementDeadzone) return;
    const Camera& camera = *worldCamera->activeCamera;
    // Old minus new, so the map follows the finger: at 0.75, a drag of 4 world units to the right
    // moves the camera 3 to the left.
    Pan((camera.ScreenToWorld(from) - camera.ScreenToWorld(screenPosition)) * movementSpeed);
}

void WorldMapController::Pan(Vec2 worldDistance) {
    worldCamera->SetPosition(worldController->worldMapBounds.Clamp(worldCamera->position() + worldDistance));
}

void WorldMapController::StopDragging(Vec2 screenPosition) {
    isDragging = false;
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : kFallbackDpi;
    // At 160 dpi, 80 pixels are 80 / 160 * 2.54 = 1.27 cm, too far for a tap when the limit is 1.
    const float centimetres = glm::distance(touchStartPosition, screenPosition) / dpi * kCentimetresPerInch;
    if (touchLength > tapLength || centimetres > dragDistanceTreshold) return;
    // The camera ignores a new glide while one runs, so a tap made then is dropped rather than
    // half obeyed.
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
        // A locked island is never the current one, so tapping it again is not stopped here.
        if (!island || (island == worldController->currentIsland && hasBubble)) continue;
        if (!worldController->ChangeSelection(island)) continue;
        // The next step needs a play button that leads to an ordinary stage.
        if (isTutorial && worldController->currentIsland && !island->IsEventStage()) EndStage2SelectTutorial();
        SelectIsland(*island);
        DevLog::Log(this, "Selected island: {0}", island->Name());
    }
}

}  // namespace game
