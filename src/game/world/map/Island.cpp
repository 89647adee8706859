/*
 * Shows an ordinary stage on the map, from its saved state to its pop-up. Initialize loads the
 * state, which either opens the island at once, starts its unlock or leaves it locked. Both ways
 * of opening end in SetUnlocked, which changes the look and frees the input. The island's own
 * state comes from BaseIsland, while goal, chest and money are read afresh from the stage's
 * record.
 */
#include "game/world/map/Island.h"

#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageState.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/hub/GameSettings.h"
#include "game/ui/AudioController.h"
#include "game/world/WorldMapSetup.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"
#include "game/world/map/WorldUIController.h"

namespace game {

REGISTER(Island);

void Island::Initialize(World& owner) {
    // Must be set before LoadState, whose SetLook finds the palette through world->worldID.
    world = &owner;
    WorldBehaviour::Initialize(owner);
    LoadState();
}

void Island::LoadState() {
    orderID = worldMapController->worldSetup->GetOrderIDByIsland(Name());
    ReadState();
    // Has to follow ReadState, which would overwrite these flags.
    if (IsFirstIsland()) state.isAvailable = state.isUnlocked = state.isVisited = true;

    // Every island begins with the locked look, and SetUnlocked switches it, at once or after the
    // animation.
    SetLook(false);
    splatters->SetActive(state.isUnlocked && ReachedGoal());
    if (chest) chest->SetActive(!HasClaimedIslandChest());

    // An island unlocked earlier opens without animation. One that is available but not yet
    // unlocked plays it now, and one that is neither stays locked.
    if (state.isUnlocked) {
        SetUnlocked();
        if (state.isVisited) onVisited.Invoke();
    } else if (state.isAvailable) {
        UnlockIsland();
    }
}

// A fresh record for a stage that has not been played.
StageState Island::LoadStageState() const {
    return worldMapController->save->GetObject<StageState>(GetStageID(*worldMapController->worldSetup))
        .value_or(StageState());
}

bool Island::ReachedGoal() const {
    return LoadStageState().reachedGoal;
}

bool Island::HasClaimedIslandChest() const {
    // An island with no box of its own counts as claimed, so its chest stays hidden. An island
    // named "Isle" would look for "Isle_Box".
    return !worldMapController->gameSettings->lootboxes->FindBox(Name() + "_Box") ||
           LoadStageState().claimedIslandChest > 0;
}

bool Island::IsBlocked(const WorldMapSetup& worldSetup) const {
    // The last island has no next row, so it stays open to the player even when completed.
    return state.isCompleted && worldSetup.GetNextIslandByIsland(Name());
}

std::string Island::GetStageID(const WorldMapSetup& worldSetup) const {
    const IslandSetup* row = worldSetup.GetIslandSetupByIsland(Name());
    return row ? row->stageID : "";
}

// Both calls are timed from this moment, not one after the other: the sound comes after
// kUnlockSoundDelay, and SetUnlocked after the full unlockAnimationLength.
void Island::Unlock() {
    onUnlock.Invoke();
    CallAfter(kUnlockSoundDelay, &Island::PlayIslandUnlockSound);
    CallAfter(worldMapController->worldArtSettings->unlockAnimationLength, &Island::SetUnlocked);
}

void Island::PlayIslandUnlockSound() {
    worldMapController->audio->PlayIslandUnlockSound();
}

void Island::SetUnlocked() {
    onUnlocked.Invoke();
    // SetUnlocked also runs when an island that is already open is loaded, so the tutorial can
    // start then too, not just after an animation.
    if (worldMapController->CurrentTutorial() == WorldMapTutorialStage::NONE && !IsFirstIsland())
        worldMapController->StartStage2SelectTutorial();
    SetLook(true);
    FinishUnlocking();
}

const WorldColourPalette& Island::Palette() const {
    return worldMapController->worldArtSettings->GetColourPalette(world->worldID);
}

void Island::SetLook(bool unlocked) {
    const WorldColourPalette& palette = Palette();
    if (outline) outline->SetColour(unlocked ? palette.unlockedIslandOutline : palette.lockedIslandOutline);
    if (floor) floor->SetColour(unlocked ? palette.unlockedIslandFloor : palette.lockedIslandFloor);
    if (edge) edge->SetColour(unlocked ? palette.unlockedIslandBottom : palette.lockedIslandBottom);
    for (const Ref<SpriteRenderer>& road : roads)
        road->color = unlocked ? palette.unlockedIslandRoad : palette.lockedIslandRoad;

    lockSprite->SetActive(!unlocked);
    for (const Ref<Object>& visual : lockedVisuals) visual->SetActive(!unlocked);
    for (const Ref<Object>& visual : unlockedVisuals) visual->SetActive(unlocked);
}

void Island::SetSelected() {
    onSelected.Invoke();
    if (outline) outline->SetColour(Palette().selectedIslandOutline);
}

void Island::SetDeselected() {
    onDeselected.Invoke();
    if (outline) outline->SetColour(state.isUnlocked ? Palette().unlockedIslandOutline : Palette().lockedIslandOutline);
}

void Island::OnSelected(WorldController& worldController, WorldUIController& worldUIController) {
    IslandPopUp& locked = *worldUIController.islandLocked;
    if (!state.isUnlocked) {
        // A locked island names the stage that comes before it: if that one has orderID 2, the
        // pop-up shows 3. With no previous island nothing opens.
        const Ref<Island> previous = worldController.GetPreviousIsland(world->id, id);
        if (!previous) return;
        locked.SetLevelData(previous->orderID + 1, 0);
        return locked.Open(*popUpSocket);
    }
    if (IsBlocked(*worldMapController->worldSetup)) return;

    locked.SetTarget(*popUpSocket);
    // Money is passed on only for a visited island. Without a value the pop-up hides its money
    // text, where a zero would be shown.
    const auto money = state.isVisited ? std::optional(LoadStageState().money) : std::nullopt;
    worldUIController.islandPopUp->SetLevelData(orderID + 1, worldMapController->WaveOneBased(), money);
    worldUIController.islandPopUp->Open(*popUpSocket);
}

}  // namespace game
