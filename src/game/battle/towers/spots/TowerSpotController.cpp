#include "game/battle/towers/spots/TowerSpotController.h"

#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/stats/TowerCardState.h"

namespace game {

REGISTER(TowerSpotController);

namespace {

constexpr std::string_view kPremiumSpotKickstart = "premiumSpotKickstart";

using Spots = TowerSpotController::Spots;

void AppendUnlocked(Spots& to, const Spots& from) {
    std::copy_if(from.begin(), from.end(), std::back_inserter(to),
                 [](const TowerLocationScript* spot) { return spot && spot->isUnlocked; });
}

void UnlockEach(const Spots& spots, bool isLoaded, std::string_view whenMissing) {
    for (TowerLocationScript* spot : spots) {
        if (spot)
            spot->Unlock(isLoaded);
        else
            DevLog::LogError(nullptr, whenMissing);
    }
}

TowerSpotController::Towers TowersOn(const Spots& spots, auto accepts) {
    TowerSpotController::Towers towers;
    for (const TowerLocationScript* spot : spots)
        if (spot && spot->CurrentTower && accepts(*spot->CurrentTower)) towers.push_back(spot->CurrentTower);
    return towers;
}

}  // namespace

void TowerSpotController::Check() const {
    std::vector<std::string_view> names;
    for (const Spots* list : {&spotsStash, &spotsTower, &spotsTowerPremium})
        for (const TowerLocationScript* spot : *list)
            if (spot) names.push_back(spot->Name());
    algo::Sort(names);
    Require(std::adjacent_find(names.begin(), names.end()) == names.end(), "two spots have the same name");
}

void TowerSpotController::Initialize(StageScript& stage) {
    controller = &stage;
    GameBehaviour::Initialize(stage);
    if (spotsTowerAll.empty())
        for (const Spots* list : {&spotsStash, &spotsTower, &spotsTowerPremium})
            spotsTowerAll.insert(spotsTowerAll.end(), list->begin(), list->end());

    if (std::erase(spotsTowerAll, nullptr) > 0 || !spotTrash) DevLog::LogError(this, "spot is null");
    for (const Ref<TowerLocationScript>& spot : spotsTowerAll) spot->Initialize(*this);
    if (spotTrash) spotTrash->Initialize(*this);

    RecalcUnlocked(true);
    if (preferences().GetInt(kPremiumSpotKickstart) == 1) StartKickstartPremiumSpot();
}

void TowerSpotController::RecalcUnlocked(bool forced) {
    if (!std::exchange(isUnlockedDirty, false) && !forced) return;
    unlockedSpotsStash.clear();
    AppendUnlocked(unlockedSpotsStash, spotsStash);
    unlockedSpotsTowers.clear();
    AppendUnlocked(unlockedSpotsTowers, spotsTower);
    AppendUnlocked(unlockedSpotsTowers, spotsTowerPremium);
    unlockedSpotsAll = unlockedSpotsStash;
    AppendUnlocked(unlockedSpotsAll, unlockedSpotsTowers);
}

bool TowerSpotController::IsStashFull() const {
    return algo::NoneOf(unlockedSpotsStash,
                        [](const TowerLocationScript* spot) { return spot->isUnlocked && !spot->CurrentTower; });
}

Spots TowerSpotController::GetAvailableStashSpots() const {
    Spots free;
    std::copy_if(unlockedSpotsStash.begin(), unlockedSpotsStash.end(), std::back_inserter(free),
                 [](const TowerLocationScript* spot) { return !spot->CurrentTower; });
    return free;
}

Ref<TowerBase> TowerSpotController::GetRandomStashTower() const {
    const Towers towers = TowersOn(unlockedSpotsStash, [](const TowerBase&) { return true; });
    return towers.empty() ? nullptr : GetRandom(towers);
}

TowerSpotController::Towers TowerSpotController::GetUpgradableTowers(int rouletteLevel) const {
    return TowersOn(spotsTowerAll, [rouletteLevel](const TowerBase& tower) { return tower.Level() < rouletteLevel; });
}

TowerSpotController::Towers TowerSpotController::GetTowersOfCardIDs(std::span<const CardID> ids) const {
    return TowersOn(spotsTowerAll, [ids](const TowerBase& tower) { return algo::Count(ids, tower.GetCardID()) > 0; });
}

float TowerSpotController::GetAddedMoneyBonus() const {
    float percent = 0;
    for (const TowerLocationScript* spot : spotsTower)
        if (spot && spot->isUnlocked && spot->CurrentTower) percent += spot->CurrentTower->Money();
    return percent / 100;
}

Ref<TowerLocationScript> TowerSpotController::GetSpot(std::string_view name) const {
    for (TowerLocationScript* spot : spotsTowerAll)
        if (spot->Name() == name) return spot;
    return nullptr;
}

void TowerSpotController::UnlockDefaultSpots() {
    UnlockEach(spotsDefaultUnlock, true, "default spot is null");
}

void TowerSpotController::UnlockAllTowerSpots() {
    UnlockEach(spotsTower, false, "tower spot is null");
}

Ref<TowerLocationScript> TowerSpotController::GetNextUnlockLocation() const {
    for (TowerLocationScript* spot : spotsUnlock)
        if (spot && !spot->isUnlocked) return spot;
    return nullptr;
}

bool TowerSpotController::UnlockNextLocation(bool noAnimation) {
    const Ref<TowerLocationScript> spot = GetNextUnlockLocation();
    if (spot) spot->Unlock(noAnimation);
    return spot != nullptr;
}

void TowerSpotController::StartKickstartPremiumSpot() {
    preferences().SetInt(kPremiumSpotKickstart, 1);
    isPremiumSpotKickstarted = true;
    UnlockEach(spotsTowerPremium, false, "premium spot is null");
}

void TowerSpotController::EndKickstartPremiumSpot() {
    preferences().SetInt(kPremiumSpotKickstart, 0);
    isPremiumSpotKickstarted = false;
}

void TowerSpotController::VisualizeStashFull() {
    onStashFull.Invoke();
    if (spotTrash) spotTrash->Highlight();
}

bool TowerSpotController::HandleAutoMerge() {
    const auto candidate = [](const TowerLocationScript* spot) {
        return spot->CurrentTower && spot->CurrentTower->CanAutoMerge();
    };
    for (auto first = unlockedSpotsStash.begin(); first != unlockedSpotsStash.end(); ++first) {
        if (!candidate(*first)) continue;
        for (auto second = first + 1; second != unlockedSpotsStash.end(); ++second) {
            if (!candidate(*second) || !(*first)->CurrentTower->Matches(*(*second)->CurrentTower)) continue;
            (*first)->PlaceTower((*second)->CurrentTower);
            return true;
        }
    }
    return false;
}

}  // namespace game
