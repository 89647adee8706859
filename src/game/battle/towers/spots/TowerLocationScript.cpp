#include "game/battle/towers/spots/TowerLocationScript.h"

#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/hub/ArtSettings.h"
#include "game/ui/Theme.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"

namespace game {

REGISTER(TowerLocationScript);

void TowerLocationScript::Initialize(TowerSpotController& parent) {
    spots = &parent;
    GameBehaviour::Initialize(parent);
}

// A spot stays out of sight until its stage has set it up.
void TowerLocationScript::OnCreate() {
    if (!controllers) Hide();
}

void TowerLocationScript::OnEnable() {
    if (!animator) return;
    animator->SetBool("IsStash", isStash);
    animator->SetBool("IsPremium", isPremium);
    if (isPremium) animator->SetBool("IsLoaded", false);
}

void TowerLocationScript::OnInitialize() {
    Show();
    const Theme& theme = *controllers->artSettings->darkTheme;
    if (visual && !isPremium) visual->color = isStash ? theme.stashColor : theme.towerSpotColor;
}

TowerSpotType TowerLocationScript::GetSpotType() const {
    if (isPremium) return isStash ? TowerSpotType::StashPremium : TowerSpotType::TowerPremium;
    return isStash ? TowerSpotType::Stash : TowerSpotType::Tower;
}

bool TowerLocationScript::Unlock(bool isLoaded) {
    spots->isUnlockedDirty = true;
    isUnlocked = true;
    if (animator) {
        Show();
        animator->SetBool("IsLoaded", isLoaded);
        ShowState();
    }
    if (!isLoaded) onUnlocked.Invoke();
    return isStash;
}

void TowerLocationScript::Lock() {
    spots->isUnlockedDirty = true;
    isUnlocked = false;
    if (animator) animator->SetBool("IsLoaded", false);
    ShowState();
}

void TowerLocationScript::HandleUpdate() {
    if (IsNotRunning()) return;
    if (isPremium) UpdatePremium();
    if (CurrentTower && !CurrentTower->IsActiveSelf()) CurrentTower = nullptr;
    if (CurrentTower && !CurrentTower->Dragged() && !CurrentTower->MovingToNewPosition() &&
        CurrentTower->Position() != Position())
        CurrentTower->SetPosition(Position());
    ShowState();
}

void TowerLocationScript::ShowState() {
    if (dropHint) dropHint->SetActive(controllers->towerDragging->dropTarget == this);
    if (!animator) return;
    animator->SetFloatAt(shownUnlocked.In(*animator), isUnlocked ? 1 : 0);
    animator->SetFloatAt(shownInUse.In(*animator), CurrentTower != nullptr ? 1 : 0);
}

void TowerLocationScript::UpdatePremium() {
    if (isUnlocked && (isStash || !spots->IsPremiumSpotKickstarted()))
        GiveTowerBack();
    else if (!isUnlocked && CurrentTower)
        Unlock(true);

    if (!visual) return;
    const ArtSettings& art = *controllers->artSettings;
    if (isStash)
        visual->sprite = isUnlocked ? art.premiumStashUnlocked : art.premiumStashLocked;
    else
        visual->sprite = isUnlocked ? art.premiumTowerLocationUnlocked : art.premiumTowerLocationLocked;
}

// The spot stays open for as long as the stash has no room for its tower.
void TowerLocationScript::GiveTowerBack() {
    if (CurrentTower) {
        const TowerSpotController::Spots free = spots->GetAvailableStashSpots();
        if (free.empty()) return;
        GetRandom(free)->ReplaceTower(std::exchange(CurrentTower, nullptr));
        controllers->stageActive->SaveTowerSetup();
    }
    Lock();
    spots->RecalcUnlocked(false);
}

void TowerLocationScript::ReplaceTower(TowerBase* tower) {
    if (!tower) return;
    CurrentTower = tower;
    tower->parent = this;
    tower->MoveToOtherLocation();
    controllers->inGameMenu->UpdateFightBossButtonVisibility();
}

void TowerLocationScript::PlaceTower(TowerBase* tower) {
    if (!tower || !tower->IsNotMerging() || tower == CurrentTower) return;
    const Ref<TowerLocationScript> previous = tower->parent;
    const Ref<TowerBase> resident = CurrentTower;

    if (resident && resident->Matches(*tower)) {
        if (previous) previous->CurrentTower = nullptr;
        resident->Merge();
        tower->MergeInto(resident);
        controllers->stageActive->SaveTowerSetup();
        controllers->towers->onMerged.Invoke();
        return;
    }

    const bool isClosed = isPremium && !spots->IsPremiumSpotKickstarted();
    if (isClosed || (resident && !previous)) return;
    if (previous) previous->CurrentTower = nullptr;
    Take(*tower);
    if (resident) previous->ReplaceTower(resident);
    controllers->stageActive->SaveTowerSetup();
    controllers->inGameMenu->UpdateFightBossButtonVisibility();
}

void TowerLocationScript::Take(TowerBase& tower) {
    CurrentTower = &tower;
    tower.parent = this;
    onPlacedTower.Invoke();
}

}  // namespace game
