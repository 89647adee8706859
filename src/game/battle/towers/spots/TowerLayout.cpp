#include "game/base/identity/CardIDFwd.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/cards/collection/CardController.h"

namespace game {

// How the towers on a stage's spots are written into its record and read back.

namespace {

constexpr std::string_view kLegacyLayout = "TowerSetup";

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
    if (tryToLoadOldData && preferences().HasKey(kLegacyLayout))
        LoadLegacyLayout(preferences().GetString(kLegacyLayout));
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
