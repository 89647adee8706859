/*
 * Brings an island to a playable state and then looks after its stash, paths and towers from frame
 * to frame. OnInitialize runs the set-up steps in one go: balance first, then the saved record,
 * then the objects that read both. DelayedInitialization finishes the work over the next three
 * frames, because the tower layout and the end marker are left until the first pass is over. After
 * that HandleUpdate drives the per-frame upkeep, which shares the count of queued towers with
 * SpawnTowers. Card upgrades run as a timed sequence of their own that pauses the game.
 */
#include "game/base/utility/RandomExtensions.h"
#include "game/base/utility/UtilityExtensions.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/display/StageCamera.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/stash/RouletteButtonScript.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialGates.h"
#include "game/tutorial/overlay/DirectedPlacementScript.h"
#include "game/tutorial/overlay/HideWhenCovered.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/UI_Overlay.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/WorldMapSetup.h"

namespace game {

// How StageScript sets its island up, and looks after what stands on it from frame to frame.

namespace {

// Height over width.
constexpr float kNotchedPhoneAspect = 2.15f;
constexpr float kTallPhoneAspect = 2;

// How far a ray goes before it is in the box; 0 when it starts inside or misses.
float DistanceIntoBox(Vec2 start, Vec2 direction, const Rect& box) {
    // Starting at 0 rather than minus infinity makes a start inside the box answer 0, since the
    // near side then lies behind it. From (5, 0) towards (-1, 0) into a box from (-2, -2) to (2,
    // 2), the x sides lie at 7 and 3, so enter is 3, leave is 7 and the answer is 3.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        // A ray parallel to this axis never crosses its two sides, so it either misses the box for
        // good or the axis sets no limit. This also keeps the divisions below away from zero.
        if (direction[axis] == 0) {
            if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) return 0;
            continue;
        }
        const float toMin = (box.min[axis] - start[axis]) / direction[axis];
        const float toMax = (box.max[axis] - start[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? enter : 0;
}

// Tests each tower at the moment of the call, not when the list was gathered, so towers that have
// since become inactive are passed over.
void ForEachInPlay(std::span<const Ref<TowerBase>> towers, void (TowerBase::*action)()) {
    for (TowerBase* tower : towers)
        if (tower && tower->IsActiveSelf()) (tower->*action)();
}

// The list is captured by value, so the action keeps its own copy and does not depend on the one
// in the coroutine that schedules it.
Action<> UpgradeAction(const Tracked& owner, const std::vector<Ref<TowerBase>>& towers, void (TowerBase::*upgrade)()) {
    return {&owner, [towers, upgrade] { ForEachInPlay(towers, upgrade); }};
}

}  // namespace

void StageScript::OnInitialize() {
    UpdateDynamicHealth();
    SetStageNumber(GetStageNumber(StageName()));
    // Invasion() adds the endless invasions on the last stage alone, so this must be settled
    // before a later step reads the counters.
    SetIsLastStage(!controllers->worldSetup->GetNextIslandByStage(StageName()));
    InitBalance();
    InitializeDynamicHealthSettings();
    LoadState(StageName());
    Analytics::LogStageLoad(*this);
    InitializeDynamicHealthState();
    OnInitializeDependants();
    UpdateMoney();
    InitializeCamera();
    FinializeInitialization();
}

// Wave counters such as StageStartWave() read straight through currentBalance, so none of them may
// be asked before this has run.
void StageScript::InitBalance() {
    currentBalance = balanceController->Init(controllers->run.Cohort());
}

void StageScript::ForEachPath(const std::function<void(PathListScript&)>& action) const {
    for (const auto* paths : {&pathList, &visualPaths})
        for (const Ref<PathListScript>& path : *paths) action(*path);
}

// InitializeStashUI has to come first: it fetches the stashUI that is initialised here, and gives
// the spots their trash spot before they are initialised themselves.
void StageScript::OnInitializeDependants() {
    InitializeStashUI();
    spots->Initialize(*this);
    ForEachPath([this](PathListScript& path) { path.Initialize(*this); });
    stashUI->Initialize(*this);
    stashBorder->Initialize(*this);
    stashBorder->SetBuyButton(GetRouletteButton()->GetObject());
    for (const Ref<HideWhenCovered>& hiding : GetObject().GetComponentsInChildren<HideWhenCovered>())
        hiding->Initialize(*this);
}

// The stash interface belongs to the level manager, so the island borrows it and moves its parts
// to the island's own markers.
void StageScript::InitializeStashUI() {
    stashUI = controllers->levelManager->stashUI;
    stashUI->Show();
    stashUI->trashcan->SetTransform(*positionTrash);
    stashUI->buttonRoulette->SetTransform(*positionRoulette);
    stashUI->redflash->SetPosition(Position());
    stashUI->txtMoney->SetActive(EarnMoneyFromCreeps());
    stashUI->txtMoney->SetPosition(positionMoney->Position());
    spots->spotTrash = stashUI->trashcan;
}

void StageScript::InitializeCamera() {
    StageCamera& camera = *controllers->gameCamera;
    if (overrideIphoneXSize) camera.OverrideOrthographicSize(iphoneXOrthographicSize, kNotchedPhoneAspect);
    if (override18_9Size) camera.OverrideOrthographicSize(override18_9SizeOrthographicSize, kTallPhoneAspect);
}

void StageScript::FinializeInitialization() {
    Show();
    // An event needs the count too: it decides which cards are unlocked.
    controllers->stageController->UpdateStagesVisited();
    if (!IsEventStage()) {
        OfferController& offers = *controllers->offerController;
        // A trigger of 0 counts as not set yet and is seeded with the number of visited stages,
        // which is why that count is brought up to date first.
        if (offers.NextOfferTrigger() == 0) offers.SetOfferTrigger(controllers->stageController->StagesVisited());
    }
    WorstFunctionNameEver();
    controllers->onGameInit.AddLazyListener(this, &StageScript::HandleAchievementUnlocks);
    UnlockSpots();
    controllers->run.UpdateStageID();
    InitRouletteLevel();
    CheckTheStageGoalOnLoad();
    UpdateRewardWaves();
    StartTask(DelayedInitialization());
}

void StageScript::WorstFunctionNameEver() {
    controllers->gameCamera->LookAt(cameraSocket->Position());
    if (!IsEventStage() && State().claimedIslandChest == 0) GrantIslandChest();
}

// Opened spots are worked out again from the invasion count at each set-up. On the first island or
// an event, Invasion() of 3 opens up to three spots beyond the default ones, stopping early when
// none is left to open.
void StageScript::UnlockSpots() {
    spots->UnlockDefaultSpots();
    if (IsFirstStage() || IsEventStage()) {
        for (int i = 0; i < Invasion(); ++i)
            if (!spots->UnlockNextLocation(true)) break;
    } else {
        spots->UnlockAllTowerSpots();
    }
    spots->RecalcUnlocked(true);
}

Task StageScript::DelayedInitialization() {
    co_await NextFrame{};
    LoadTowerSetup();
    CreateDynamicHealthStateFromLevelDataStep2();
    // Twice, as the interface around the level may need another frame to settle.
    for (int i = 0; i < 2; ++i) {
        // The marker's place depends on the bounds of the level area on screen, so it is measured
        // again after each wait and the later result stands.
        co_await NextFrame{};
        PlacePathEndParticle();
    }
}

void StageScript::LoadTowerSetup() {
    spots->LoadTowerSetup(!IsFirstStage(), IsFirstStage());
    loadedTowers = true;
}

// A save that comes before DelayedInitialization has loaded the layout leaves the towers in the
// record as they were.
void StageScript::SaveTowerSetup() {
    if (loadedTowers) spots->SaveTowerSetup(State());
}

// Puts the marker at the path's end or, when that lies outside the visible level, where the last
// stretch enters it. With the end at (0, -6), the point before it at (0, -2) and a level reaching
// down to y = -5, the marker moves 1 back, to (0, -5). Without pathEnd, pathList must hold at
// least one path.
void StageScript::PlacePathEndParticle() {
    const PathListScript& path = pathEnd ? *pathEnd : *pathList.back();
    const Vec2 end = path.EndPosition();
    const Vec2 backwards = Normalized(path.SecondToLastPosition() - end);
    const Rect level = ScreenRectMath::GetBounds(*controllers->inGameMenu->levelSpace);

    Object& marker = *controllers->levelManager->endParticle;
    marker.SetPosition(end + backwards * DistanceIntoBox(end, backwards, level));
    marker.SetRotation(forceEndParticleRotation ? setEndParticleRotation : AngleOf(backwards) - 90);
}

void StageScript::SetPathColor(Color pathColorOverride) {
    ForEachPath([&](PathListScript& path) { path.SetPathColor(pathColorOverride); });
}

void StageScript::ResetPathColor() {
    ForEachPath(&PathListScript::ResetPathColor);
}

void StageScript::HandleUpdate() {
    UpdateTowerDragState();
    stashBorder->HandleUpdate();
    // Wave time stands still while the level is on hold, but the stash and queued towers are still
    // looked after.
    if (!controllers->levelManager->IsOnHold()) State().HandleWaveTime();
    spots->HandleUnplacedTowers(false);
    UpdateQueuedTowers();
}

void StageScript::UpdateQueuedTowers() {
    // Passes false because these towers are already in the count. With 5 owed and room for 2, 3
    // remain; passing true would add those 3 again and leave 6.
    if (queuedTowers > 0) queuedTowers -= SpawnTowers(queuedTowers, false);
}

void StageScript::UpdateTowerDragState() {
    const bool mayTrash = controllers->tutorial->CompletedFirstSteps();
    // The trashcan step of the tutorial counts as dragging, so the stash interface shows that
    // state before a tower is picked up.
    const bool isDragging = mayTrash && (controllers->tutorial->CurrentTutorial() == TutorialStage::TRASHCAN ||
                                         controllers->towerDragging->IsDraggingTower());
    const bool isFull = mayTrash && spots->IsStashFull();
    // The interface is told of changes alone, not every frame.
    if (isDragging == wasDraggingTower && isFull == wasStashFull) return;
    stashUI->HandleTowerDragState(isDragging, isFull);
    wasDraggingTower = isDragging;
    wasStashFull = isFull;
}

bool StageScript::SpawnTower() {
    if (spots->IsStashFull()) return false;
    const auto card = GetRandom(controllers->cardController->filledSlots());
    const Ref<TowerLocationScript> spot = GetRandomSpawnLocation();
    if (!card || !spot) return false;
    controllers->levelManager->PlaceNewTower(card, *spot);
    return true;
}

int StageScript::SpawnTowers(int desiredAmount, bool queue) {
    // Counted first: automatic merges can free spots while the towers arrive.
    const int room = spots->IsStashFull() ? 0 : static_cast<int>(spots->GetAvailableStashSpots().size());
    const int count = std::min(desiredAmount, room);
    for (int i = 0; i < count; ++i) SpawnTower();
    // With 5 asked for and room for 3, the other 2 join the debt that UpdateQueuedTowers retries
    // each frame.
    if (queue) queuedTowers += desiredAmount - count;
    return count;
}

bool StageScript::HandleAutoMerge() {
    return CanAutoMerge() && spots->HandleAutoMerge();
}

void StageScript::HandleTutorial() {
    // Runs down even while the info view is open, though the hints themselves wait for it to
    // close.
    delayInfo = std::max(delayInfo - Time::Delta(), 0.0f);
    if (!controllers->run.IsInfoView()) HandleAllStageTutorials();
}

void StageScript::HandleAllStageTutorials() {
    onHintsChecked.Invoke();
}

void StageScript::ShowTutorialHand(Object& from, Object& to) {
    directedPlacement->Setup(from, to);
}

void StageScript::HideTutorialHand() {
    directedPlacement->Hide();
}

void StageScript::HandleGachaUpgrading(std::span<const CardID> upgradingIDs) {
    std::vector<Ref<TowerBase>> towers = spots->GetTowersOfCardIDs(upgradingIDs);
    // Without a matching tower on the island the sequence is skipped, so the game is not paused
    // for nothing.
    if (!towers.empty()) StartTask(UpgradeTowers(std::move(towers), &TowerBase::VisualizeGachaUpgrade));
}

void StageScript::HandleRouletteBagUpgrading(TowerBase& upgradingTower) {
    StartTask(UpgradeTowers({&upgradingTower}, &TowerBase::RouletteBagLevelUp));
}

// Takes the list by value, as the coroutine runs on after its caller has returned. If warm-up,
// show, upgrade and hide took 1, 0.5, 2 and 0.5 seconds, the towers would be raised at 1, upgraded
// at 1.5, the overlay dismissed at 3.5 and play resumed at 4.
Task StageScript::UpgradeTowers(std::vector<Ref<TowerBase>> towers, void (TowerBase::*upgrade)()) {
    const ArtSettings& art = *controllers->artSettings;
    UI_Overlay& overlay = *controllers->inGameMenu->overlay;

    controllers->run.PauseGame();
    // The blocked time is the sum of all the waits below, so a wait that is added or changed there
    // must be changed here too.
    controllers->interactionBlocker->Block(InteractionBlockReason::FieldTowerUpgradeSequence,
                                           art.stage.gachaUpgradeWarmup + art.overlay.showDuration +
                                               art.stage.towerGachaUpgradeDuration + art.overlay.hideDuration);
    // Handed over before the first wait, with a delay that ends when the overlay has finished
    // appearing.
    controllers->economy->GrantAfter(art.stage.gachaUpgradeWarmup + art.overlay.showDuration,
                                     UpgradeAction(*this, towers, upgrade));
    co_await Seconds{art.stage.gachaUpgradeWarmup};
    ForEachInPlay(towers, &TowerBase::SetUpgradeLayer);
    overlay.SetVisible(true);
    co_await Seconds{art.overlay.showDuration + art.stage.towerGachaUpgradeDuration};
    overlay.SetVisible(false);
    co_await Seconds{art.overlay.hideDuration};
    // Inactive towers are included here, unlike in ForEachInPlay, so one that was switched off
    // during the sequence does not keep the raised layer.
    for (TowerBase* tower : towers)
        if (tower) tower->UnsetUpgradeLayer();
    controllers->interactionBlocker->Unblock();
    // The pause from the top is lifted here, so an early return added above would have to lift it
    // as well.
    controllers->run.UnpauseGame();
}

}  // namespace game
