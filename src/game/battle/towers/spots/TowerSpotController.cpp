#include "game/battle/towers/spots/TowerSpotController.h"

#include "game/base/DevLog.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(TowerSpotController);

namespace {

constexpr std::string_view SAVE_PremiumSpotKickstart = "premiumSpotKickstart";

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

constexpr std::string_view SAVE_OldTowerLayout = "TowerSetup";

struct LegacyTower {
    int spotIndex;
    TowerType type;
    int level;
    int id;
};

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// "spot,type,level" with an optional ",id". The type is a name or a number.
std::optional<LegacyTower> ParseLegacyTower(std::string_view record) {
    const std::vector<std::string_view> fields = Split(record, ',');
    if (fields.size() < 3) return std::nullopt;
    const std::optional<int> spot = ParseInt(fields[0]), typeNumber = ParseInt(fields[1]), level = ParseInt(fields[2]);
    const std::optional<int> id = fields.size() > 3 ? ParseInt(fields[3]) : -1;
    const std::optional<TowerType> type =
        typeNumber ? static_cast<TowerType>(*typeNumber) : ParseEnum<TowerType>(fields[1]);
    if (!spot || !type || !level || !id) return std::nullopt;
    return LegacyTower{*spot, *type, *level, *id};
}

// Of the four families that the earliest versions had.
CardID FirstCardOf(TowerType type) {
    switch (type) {
        case TowerType::SPLASH:
        case TowerType::SLOW:
        case TowerType::DOT:
        case TowerType::STC: return TowerCard(type);
        default: return kNoCard;
    }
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
    if (controllers->prefs->GetInt(SAVE_PremiumSpotKickstart) == 1) StartKickstartPremiumSpot();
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

// A stash spot that a new tower may land on; the stash is full when it has none.
bool TowerSpotController::IsFreeStashSpot(const TowerLocationScript* spot) {
    return spot->isUnlocked && !spot->CurrentTower;
}

bool TowerSpotController::IsStashFull() const {
    return algo::NoneOf(unlockedSpotsStash, IsFreeStashSpot);
}

Spots TowerSpotController::GetAvailableStashSpots() const {
    Spots free;
    std::copy_if(unlockedSpotsStash.begin(), unlockedSpotsStash.end(), std::back_inserter(free), IsFreeStashSpot);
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
    controllers->prefs->SetInt(SAVE_PremiumSpotKickstart, 1);
    isPremiumSpotKickstarted = true;
    UnlockEach(spotsTowerPremium, false, "premium spot is null");
}

void TowerSpotController::EndKickstartPremiumSpot() {
    controllers->prefs->SetInt(SAVE_PremiumSpotKickstart, 0);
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

// How the towers on a stage's spots are written into its record and read back.

void TowerSpotController::SaveTowerSetup() {
    SaveTowerSetup(controller->State());
}

void TowerSpotController::SaveTowerSetup(StageState& record) const {
    auto& saved = record.towers;
    auto& layout = saved ? *saved : saved.emplace();
    layout.clear();
    for (const Ref<TowerLocationScript>& spot : spotsTowerAll)
        if (spot->CurrentTower) layout[spot->Name()] = spot->CurrentTower->data;
    for (const TowerData& record : unplacedTowers)
        layout[fmt::format("{}{}", LostTowerFakeSpot, layout.size())] = record;
}

void TowerSpotController::LoadTowerSetup(bool placeInitialTowers, bool tryToLoadOldData) {
    // A copy, since placing a tower may write the layout.
    if (const auto layout = controller->State().towers) {
        for (const auto& [spotName, record] : *layout) controllers->levelManager->PlaceTower(spotName, record, true);
        if (!controller->IsEventStage()) HandleUnplacedTowers(true);
    } else {
        HandleLoadingOldData(tryToLoadOldData, placeInitialTowers);
    }
    controllers->autoMerging->StartAutoMerging();
}

void TowerSpotController::HandleLoadingOldData(bool tryToLoadOldData, bool placeInitialTowers) {
    if (tryToLoadOldData && controllers->prefs->HasKey(SAVE_OldTowerLayout))
        LoadLegacyLayout(controllers->prefs->GetString(SAVE_OldTowerLayout));
    else if (placeInitialTowers)
        PlaceInitialTowers();
}

void TowerSpotController::LoadLegacyLayout(std::string_view text) {
    if (text.empty()) return;
    CardController& cards = *controllers->cardController;
    for (const std::string_view record : Split(text, ';')) {
        const std::optional<LegacyTower> tower = ParseLegacyTower(record);
        if (!tower) continue;
        if (!cards.HasActiveCard(tower->type) && FirstCardOf(tower->type) != kNoCard)
            cards.AddCard(FirstCardOf(tower->type));
        controllers->levelManager->PlaceTower(tower->spotIndex, tower->type, tower->level, tower->id, true);
    }
    HandleUnplacedTowers(true);
    SaveTowerSetup();
}

void TowerSpotController::PlaceInitialTowers() {
    const auto cards = controllers->cardController->filledSlots();
    if (cards.empty()) return;
    for (std::size_t i = 0; i < unlockedSpotsTowers.size(); ++i)
        controllers->levelManager->InjectNewTower(cards[i % cards.size()], *unlockedSpotsTowers[i]);
    SaveTowerSetup();
}

void TowerSpotController::HandleUnplacedTowers(bool isLoaded) {
    if (!HasUnplacedTowers()) return;
    const std::size_t waiting = unplacedTowers.size();
    for (const Ref<TowerLocationScript>& spot : unlockedSpotsAll) {
        if (spot->CurrentTower || !HasUnplacedTowers()) continue;
        const TowerData record = unplacedTowers.front();
        unplacedTowers.erase(unplacedTowers.begin());
        controllers->towers->Spawn(*spot, controllers->cardController->GetActiveSlot(record), record.level, record.id,
                                   isLoaded);
    }
    if (unplacedTowers.size() != waiting) SaveTowerSetup();
}

}  // namespace game
