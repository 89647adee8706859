/*
 * Puts towers on spots, searches those in play, adds up their damage per second and rebinds them
 * when the active cards change. The searches share one scan over `active`, and both DPS figures
 * rest on the one damage formula. A card swap rebinds the matching towers at once and leaves marks
 * on them and on the controller. The next UpdateTowerTypes takes those marks back and turns them
 * into particles and one switch sound.
 */
#include "game/battle/towers/TowerController.h"

#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerData.h"
#include "game/battle/towers/attachers/AttacherManager.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/allies/BoonController.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameSettings.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"

namespace game {

REGISTER(TowerController);

namespace {

// The first of the accepted towers with the least key.
Ref<TowerBase> FirstLeast(const std::vector<Ref<TowerBase>>& towers, auto accepts, auto key) {
    // Stays null when nothing is accepted, so the answer is then empty. Only a strictly smaller
    // key replaces the best: of the keys 3, 1, 1 the second tower wins, not the third.
    TowerBase* best = nullptr;
    for (TowerBase* tower : towers)
        if (tower && accepts(*tower) && (!best || key(*tower) < key(*best))) best = tower;
    return best;
}

Ref<TowerBase> First(const std::vector<Ref<TowerBase>>& towers, auto accepts) {
    // With the same key for all, no later tower can beat the first accepted one.
    return FirstLeast(towers, accepts, [](const TowerBase&) { return 0; });
}

}  // namespace

void TowerController::OnInitialize() {
    PrefabPool::OnInitialize();
    ReleaseSpawnNodeInBuild();
}

Ref<TowerBase> TowerController::Spawn(TowerLocationScript& spot, const std::shared_ptr<TowerCardState>& card, int level,
                                      int id, bool isLoaded) {
    // Far beyond any merging. Damage is multiplied up level by level, which a damaged save must not make endless.
    constexpr int kHighestLevel = 1000;
    // Tested before Activate, so that a missing card takes no tower out of the pool.
    if (!card) return nullptr;
    level = std::clamp(level, 0, kHighestLevel);

    Ref<TowerBase> tower = Activate();
    tower->parent = &spot;
    tower->GetObject().SetLayer(BaseGameController::layerTowers);
    tower->SetPosition(spot.Position());
    tower->SetCard(card);
    tower->Initialize(*this);
    // Shown first, because a hidden tower would not play the effects of its arrival.
    tower->Show();
    tower->Setup(
        {.typeIndex = controllers->cardController->GetActiveIndexFor(card->towerType), .level = level, .id = id},
        isLoaded);
    // The link runs both ways: the tower has had its parent since the start, while the spot gets
    // the tower only once it is set up.
    spot.CurrentTower = tower;
    return tower;
}

Ref<TowerBase> TowerController::GetLowestLevelTower(bool stashOnly) const {
    // Without stashOnly, towers in the stash and on the field compete alike. With it, a tower that
    // has no parent is passed over.
    return FirstLeast(
        active, [stashOnly](const TowerBase& tower) { return !stashOnly || (tower.parent && tower.parent->isStash); },
        [](const TowerBase& tower) { return tower.Level(); });
}

Ref<TowerBase> TowerController::GetHighestLevelTower() const {
    // Negating the level turns the search for the least into one for the highest: levels 2 and 5
    // give the keys -2 and -5, and 5 wins.
    return FirstLeast(
        active, [](const TowerBase&) { return true; }, [](const TowerBase& tower) { return -tower.Level(); });
}

Ref<TowerBase> TowerController::FindTower(int level) const {
    return First(active, [level](const TowerBase& tower) { return tower.Level() == level; });
}

Ref<TowerBase> TowerController::FindTower(int level, int otherId) const {
    // Leaving out otherId keeps a tower that looks for a partner of its own level from finding
    // itself.
    return First(active, [=](const TowerBase& tower) { return tower.Level() == level && tower.ID() != otherId; });
}

BigValue TowerController::DamageAtLevel(float cardDamage, TowerType family, int level) const {
    if (cardDamage == 0) return {};
    const float boon = controllers->boonController->GetTowerDamageMultiplier(family);
    // The level is the exponent, so level 0 deals the card's damage times the boon. With a
    // multiplier of 2, a card damage of 10, a boon of 1.5 and level 3 it is 8 * 15 = 120.
    return BigValue::Pow(controllers->gameSettings->Balance().multiplierDamageTower, level) * (cardDamage * boon);
}

BigValue TowerController::GetTowerDPS(const TowerCardState& card, int level) const {
    // Speed is the time between attacks and is divided by below, so a card without a positive one
    // counts as dealing nothing.
    if (card.Speed() <= 0) return {};
    const auto atLevel = [&](float cardDamage) { return DamageAtLevel(cardDamage, card.towerType, level); };
    const float attacks = 1 / card.Speed();
    BigValue total;
    if (card.Damage() > 0) total += atLevel(card.Damage()) * attacks;
    // Each attack counts with all its steps. At a speed of 0.5 there are 2 attacks a second, so 5
    // steps of 4 damage add 4 * 2 * 5 = 40. The interval has to be positive but does not change
    // the sum.
    if (card.DotDamage() > 0 && card.DotSteps() > 0 && card.DotInterval() > 0)
        total += atLevel(card.DotDamage()) * (attacks * static_cast<float>(card.DotSteps()));
    return total;
}

BigValue TowerController::GetActiveTowersDPS(TowerDamageType typesToCheck) const {
    BigValue total;
    for (const TowerBase* tower : active) {
        if (!tower || !tower->card() || !tower->parent || tower->parent->isStash) continue;
        const TowerDamageType kind = tower->type() == TowerType::AIR ? TowerDamageType::Air : TowerDamageType::Ground;
        // The flags are tested bit by bit: All (3) matches both kinds and None (0) matches
        // neither. Every family but AIR counts as Ground.
        if (static_cast<int>(typesToCheck) & static_cast<int>(kind))
            total += GetTowerDPS(*tower->card(), tower->Level());
    }
    return total;
}

void TowerController::UpdateTowerTypes() {
    // Reading the mark also clears it, so one swap sounds once.
    bool changed = std::exchange(towerSwapped, false);
    for (const Ref<TowerBase>& tower : active) {
        std::shared_ptr<TowerCardState> slot = controllers->cardController->GetActiveSlot(tower->data);
        // A tower whose record leads to no active slot keeps its card and its own mark.
        if (!slot) continue;
        // After SwapActiveTypes the tower already holds the new card and the ids agree, so only
        // its mark still tells of the change. The exchange stands first so that the mark is
        // cleared even when the ids differ.
        if (std::exchange(tower->wasTypeSwapped, false) || tower->GetCardID() != slot->CardIDdefinition()) {
            tower->FireSwitchActiveParticles();
            changed = true;
        }
        // Done for unchanged ids too, so that the tower holds the very state that is in the slot
        // now.
        tower->SetCard(std::move(slot));
        tower->OnTypeChange();
    }
    controllers->attachers->CleanUp();
    if (changed) controllers->audio->PlayTowerSwitchSound();
    controllers->inGameMenu->UpdateFightBossButtonVisibility();
}

void TowerController::SwapActiveTypes(const TowerCardState& oldTower, const std::shared_ptr<TowerCardState>& newTower) {
    // The old state may go with the last tower that holds it.
    const CardID oldID = oldTower.CardIDdefinition();
    for (const Ref<TowerBase>& tower : active) {
        if (tower->GetCardID() != oldID) continue;
        // The tower's mark brings its particles and the controller's brings the sound, both at the
        // next UpdateTowerTypes.
        towerSwapped = tower->wasTypeSwapped = true;
        // The record has to move along with the card, because UpdateTowerTypes finds the slot
        // through it and would otherwise bind the tower by its old index.
        tower->data.typeIndex = controllers->cardController->GetActiveIndexFor(newTower->towerType);
        tower->SetCard(newTower);
        tower->OnTypeChange();
    }
    controllers->inGameMenu->UpdateFightBossButtonVisibility();
}

}  // namespace game
