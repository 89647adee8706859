/*
 * Keeps the player's cards: the collection with its copies and levels, and the slots with the
 * active tower of each family. Changes mark the collection or the slots as dirty, and Save writes
 * only what is marked. Card states are made on request from a definition, the owned data if there
 * is any, and the level cap. The collection has to be loaded before the slots, because a slot's
 * card is looked up in it. Sorting and measuring definitions is left to the catalogue, and picking
 * random cards to a CardDraw built for each request.
 */
#include "game/cards/collection/CardController.h"

#include "game/base/identity/CardID.h"
#include "game/battle/towers/TowerData.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/economy/currency/AddCardCurrencyResult.h"

#include <charconv>
#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/base/persistence/ISaveController.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/cards/collection/CardReports.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/UIController.h"
#include "game/services/analytics/Analytics.h"

namespace game {

REGISTER(CardController);

namespace {

constexpr std::string_view SAVE_CardActiveSlots = "CardActiveSlots";
constexpr float kRecountRetryDelay = 0.1f;
// Far beyond any play. It keeps the sums on a damaged level from overflowing.
constexpr int kHighestSaneLevel = 10000;

// The collection is counted for analytics once in a run of the app.
struct AnalyticsRecount {
    // Cleared by the first recount that finds the game running.
    bool requested = true;
};

// What owning a card for the first time means: one copy, marked as new. The caller decides whether
// it goes into the collection.
std::shared_ptr<CardData> FirstCopy(CardID id) {
    auto card = std::make_shared<CardData>();
    card->cardID = id;
    card->available = 1;
    card->total = 1;
    card->newToDeck = true;
    return card;
}

CardID ParseCardNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number. For "12x" the parsing stops at the x, before the end, and
    // an empty entry is an error, so both give kNoCard.
    return error == std::errc() && end == text.data() + text.size() ? static_cast<CardID>(number) : kNoCard;
}

}  // namespace

void CardController::OnInitialize() {
    controllers->gameSettings->lootboxes->UpdateList();
    CalculateMaxStats();
    // The slots come second, because LoadActiveSlots checks each card against the collection and
    // adds those it lacks.
    LoadCollection();
    LoadActiveSlots();
    // No usable slot means a new player or a lost save. AddCard puts a new tower into a slot by
    // itself, but a tower that was already owned only gains a copy, so it is set active
    // explicitly.
    if (filledSlots().empty()) {
        for (CardID id : {CardID::C_TowerSTC, CardID::C_Stash, CardID::C_Roulette}) AddCard(id);
        SetActiveCard(GetTowerCardSetup(CardID::C_TowerSTC));
    }
    // A damaged collection may have lost these, and nothing works without them.
    for (CardID id : {CardID::C_Stash, CardID::C_Roulette})
        if (!HasCard(id)) AddCard(id);
    RetryAnalyticsRecount();
}

void CardController::LoadCollection() {
    collection.clear();
    for (const auto& [id, card] :
         controllers->save->GetObject<Collection>(SAVE_CardCollection).value_or(Collection{})) {
        if (!card) continue;
        // The key decides the id, whatever the stored card says.
        card->cardID = id;
        card->level = std::clamp(card->level, 0, kHighestSaneLevel);
        collection[id] = card;
    }
}

void CardController::LoadActiveSlots() {
    activeSlots = {};
    const std::string saved = controllers->save->GetString(SAVE_CardActiveSlots);
    // Entries are split at semicolons, one for each slot in order. If 12 and 30 are towers of
    // different families, "12;;30" fills slots 0 and 2 and leaves slot 1 empty.
    std::string_view rest = saved;
    for (auto& slot : activeSlots) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        // The last entry has no semicolon after it, so the length is capped at what is left. Once
        // the text is used up, the remaining slots read empty entries.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
        const CardID id = ParseCardNumber(entry);
        // A skipped entry leaves its slot empty and doesn't move the later ones up. The last
        // condition keeps a family from taking two slots.
        if (!IsTowerCard(id) || !IsCardValid(id) || HasActiveCard(GetTowerType(id))) continue;
        // A card in a slot was owned once, whatever has happened to the collection since.
        if (!HasCard(id)) {
            collection[id] = FirstCopy(id);
            SetCollectionDirty();
        }
        slot = GetTowerCardSetup(id);
    }
}

void CardController::Save(ISaveController& store) {
    SaveCollection(store);
    SaveActiveSlots(store);
}

void CardController::SaveCollection(ISaveController& store) {
    // The flag is read and cleared in one step, so an unchanged collection costs nothing and is
    // written once for each round of changes.
    if (!std::exchange(save_dirtyCollection, false)) return;
    store.SetObject(SAVE_CardCollection, collection);
    // New copies or levels may have changed which cards can level up, so that is worked out again
    // in the next frame.
    controllers->run.CallNextFrame("CheckForLevelUpAvailability", {this, &CardController::CheckForLevelUpAvailability});
}

void CardController::SaveActiveSlots(ISaveController& store) {
    if (!std::exchange(save_dirtyActive, false)) return;
    std::vector<CardID> ids;
    std::string text;
    // An empty slot keeps its place, because saved towers refer to slots by index.
    for (const auto& slot : activeSlots) {
        if (slot) {
            ids.push_back(slot->CardIDeither());
            text += std::to_string(static_cast<int>(ids.back()));
        }
        text += ';';
    }
    // Empty slots at the end are dropped. Slots with 12, none, 30 and none give "12;;30;;", which
    // is cut to "12;;30". With no slot filled nothing but semicolons is found, npos + 1 wraps to 0
    // and the text becomes empty.
    text.erase(text.find_last_not_of(';') + 1);
    store.SetString(SAVE_CardActiveSlots, text);
    Analytics::LogActiveCardsChanged(ids);
}

void CardController::RetryAnalyticsRecount() {
    bool& requested = AppLocal<AnalyticsRecount>().requested;
    if (!requested) return;
    // Tries again every 0.1 seconds until the game runs. The request stays set meanwhile, and it
    // lives with the app, so a later controller in the same run doesn't count again.
    if (!IsRunning()) return CallAfter(kRecountRetryDelay, &CardController::RetryAnalyticsRecount);
    requested = false;
    for (CardRarity rarity : kRarities) Analytics::LogCardCount(rarity, CalculateRarityCount(rarity));
    for (CardRarity rarity : kRarities) Analytics::LogCardTotal(rarity, CalculateTotalCount(rarity));
}

const CardLevelUpRequirement* CardController::GetCardLevelUpRequirement(const CardSetup& definition, int level) const {
    return controllers->gameSettings->CardLevels().GetRequirement(definition, level);
}

bool CardController::CanAffordLevelUp(const BigValue& price) const {
    return controllers->mediumCurrency->CanAfford(price);
}

void CardController::PayLevelUp(const BigValue& price, CardRarity rarity) {
    controllers->mediumCurrency->SpendCurrency(price, MediumCurrencySink::CardUpgrade, EnumName(rarity));
}

void CardController::OnLevelGained(const CardData& card, const CardLevelUpRequirement& requirement) {
    // Reports use a number one above the stored level: a stored 3 is reported as level 4 bought,
    // and the upgrade after it as 5.
    CardReports::UpgradeBought(card.cardID, card.level + 1);
    if (card.available >= requirement.duplicatesNeeded) CardReports::UpgradeAvailable(card.cardID, card.level + 2);
    SetCollectionDirty();
}

// Returns the collection's own card, so changes to it are changes to the collection; null if the
// card isn't owned.
std::shared_ptr<CardData> CardController::GetCard(CardID id) const {
    const auto* card = collection.Find(id);
    return card ? *card : nullptr;
}

int CardController::LevelCap(CardID id) const {
    return controllers->gameSettings->CardLevels().LevelCap(id);
}

// Each call makes a new state, with null data for a card that isn't owned. Towers get their richer
// state from GetTowerCardSetup.
std::shared_ptr<CardState> CardController::GetCardState(CardID id) const {
    if (IsTowerCard(id)) return GetTowerCardSetup(id);
    auto state = std::make_shared<CardState>(GetCardType(id), GetCard(id), GetDefinition(id), LevelCap(id));
    Adopt(*state);
    return state;
}

std::shared_ptr<TowerCardState> CardController::GetTowerCardSetup(CardID id) const {
    const TowerType family = GetTowerType(id);
    // Null only for an id outside the tower families. A tower that isn't owned still gets a state,
    // with null data, so callers who need an owned one use GetAvailableTowerCardSetup.
    if (family == TowerType::NONE) return nullptr;
    auto state = std::make_shared<TowerCardState>(
        family, GetCard(id), std::dynamic_pointer_cast<TowerSetup>(GetDefinition(id)), LevelCap(id));
    Adopt(*state);
    return state;
}

CohortType CardController::Cohort() const {
    return controllers ? controllers->run.Cohort() : CohortType::None;
}

void CardController::Adopt(CardState& state) const {
    // A state levels up through the collection, which is changed by that even when asked for a state here.
    auto& collection = const_cast<CardController&>(*this);
    state.SetCollection(collection, collection);
}

std::shared_ptr<TowerCardState> CardController::GetAvailableTowerCardSetup(CardID id) const {
    return HasCard(id) && IsCardValid(id) ? GetTowerCardSetup(id) : nullptr;
}

std::shared_ptr<TowerCardState> CardController::GetPlaceholderTowerCardSetup(CardID id) const {
    auto card = GetTowerCardSetup(id);
    // The made-up first copy lives only in this state; the collection isn't touched, and the card
    // remains as owned or not as before.
    if (card) card->data = FirstCopy(id);
    return card;
}

bool CardController::IsCardVisible(CardID id) const {
    const auto definition = GetDefinition(id);
    // A card hidden by default appears once it is owned; one without a definition never does.
    return definition && (!definition->defaultHidden || HasCard(id));
}

// Counts different tower cards, where CalculateTotalCount adds up their copies: one rare tower
// owned five times is 1 here and 5 there.
int CardController::CalculateRarityCount(CardRarity rarity) const {
    return static_cast<int>(
        std::count_if(availableTowerCards.begin(), availableTowerCards.end(),
                      [&](const auto& tower) { return tower->Rarity() == rarity && HasCard(tower->cardID); }));
}

std::uint64_t CardController::CalculateTotalCount(CardRarity rarity) const {
    std::uint64_t total = 0;
    for (const auto& tower : availableTowerCards)
        if (const auto card = GetCard(tower->cardID); card && tower->Rarity() == rarity) total += card->total;
    return total;
}

void CardController::AddCard(CardID id) {
    SetCollectionDirty();
    // The first copy creates the entry, and later ones only raise its counts.
    if (const auto card = GetCard(id)) return AddDuplicate(*card);
    AddNewCard(id);
}

void CardController::AddDuplicate(CardData& card) {
    ++card.available;
    ++card.total;
    // An ally gains a level with each further copy, with no upgrade to pay for and no report.
    if (card.type == CardType::ALLY) {
        ++card.level;
        return;
    }
    const CardRarity rarity = GetCardRarity(card.cardID);
    Analytics::LogCardTotal(rarity, CalculateTotalCount(rarity));
    const auto state = GetCardState(card.cardID);
    if (!state) return;
    // Equality reports the upgrade once, with the copy that completes the need. If 10 are needed,
    // the tenth copy reports it and the eleventh doesn't.
    if (card.available == GetCardsNeeded(*state)) CardReports::UpgradeAvailable(card.cardID, card.level + 2);
    if (IsRunning()) onCopyAdded.Invoke(card.cardID);
}

void CardController::AddNewCard(CardID id) {
    const auto card = FirstCopy(id);
    // Allies start at level 1, while other cards keep the level of a first copy.
    if (GetCardType(id) == CardType::ALLY) {
        card->level = 1;
        card->type = CardType::ALLY;
    }
    // GetRouletteLevel adds one to the stored level, which is taken off again here. Without a
    // roulette card this gives 0.
    card->unlockedOnLevel = GetRouletteLevel() - 1;
    // Stored before the counts below, so that they include the new card, and before SetActiveCard,
    // which refuses a card that isn't owned.
    collection[id] = card;

    const CardRarity rarity = GetCardRarity(id);
    Analytics::LogCardCount(rarity, CalculateRarityCount(rarity));
    Analytics::LogCardTotal(rarity, CalculateTotalCount(rarity));
    CardReports::UpgradeBought(id, 1);
    CardReports::UpgradeAvailable(id, 1);
    if (!IsTowerCard(id)) return;

    const TowerType family = GetTowerType(id);
    controllers->uiController->NewTowerUnlocked();
    controllers->levelManager->PushNextTowerType(family);
    // A new tower goes into a slot only if one is empty and its family has none yet. Otherwise
    // SetActiveCard would replace a tower that the player has chosen.
    if (filledSlots().size() < kSlotCount && !HasActiveCard(family)) SetActiveCard(GetTowerCardSetup(id));
}

// Cards and money are credited at once. Medium and premium currency are only added up and
// returned, so the caller has to pay them out. The save comes once, after the last drop.
AddCardCurrencyResult CardController::AddCards(std::span<const DropResult> drops) {
    AddCardCurrencyResult owed;
    for (const DropResult& drop : drops) {
        if (IsTowerCard(drop.id)) onTowerCardDropped.Invoke(drop.id);
        if (GetCardType(drop.id) == CardType::ITEM)
            RedeemItem(drop, owed);
        else
            AddCard(drop.id);
    }
    Save();
    return owed;
}

void CardController::RedeemItem(const DropResult& drop, AddCardCurrencyResult& owed) {
    const auto definition = GetDefinition(drop.id);
    // Without a definition the kind of item is unknown, so the drop is logged and gives nothing.
    if (!definition) return DevLog::LogError(this, "Card with ID {0} is missing a definition.", EnumText(drop.id));
    switch (definition->GetItemType()) {
        case ItemType::MediumCurrency: owed.mediumCurrency += drop.value; break;
        case ItemType::Gems: owed.premiumCurrency += drop.value; break;
        case ItemType::Money: controllers->economy->GainMoney(drop.value); break;
        case ItemType::None: break;
    }
}

void CardController::AddRandomCard() {
    const std::vector<CardID> ids = EnumValues<CardID>();
    AddCard(ids[Random::Range(0, static_cast<int>(ids.size()))]);
}

// Leaves out the empty slots, so a position in this list isn't a slot index.
std::vector<std::shared_ptr<TowerCardState>> CardController::filledSlots() const {
    std::vector<std::shared_ptr<TowerCardState>> filled;
    for (const auto& slot : activeSlots)
        if (slot) filled.push_back(slot);
    return filled;
}

int CardController::GetActiveIndexFor(TowerType type) const {
    for (int index = 0; index < kSlotCount; ++index)
        if (activeSlots[index] && activeSlots[index]->towerType == type) return index;
    // No slot holds the family.
    return -1;
}

std::shared_ptr<TowerCardState> CardController::GetActiveSlot(TowerType type) const {
    const int index = GetActiveIndexFor(type);
    return index >= 0 ? activeSlots[index] : nullptr;
}

std::shared_ptr<TowerCardState> CardController::GetActiveSlot(const TowerData& tower) const {
    // A tower with an index uses it directly. One without, marked by a negative index, is looked
    // up by its old type, and if no slot has that type either, it falls back to slot 0.
    const int index = tower.typeIndex >= 0 ? tower.typeIndex : std::max(GetActiveIndexFor(tower.typeOld), 0);
    // An index past the last slot gives null, as does an empty slot.
    return index < kSlotCount ? activeSlots[index] : nullptr;
}

void CardController::SetActiveCard(std::shared_ptr<TowerCardState> card) {
    // A state without a definition or an owned card is ignored, which leaves the slots and the
    // dirty flag as they are.
    if (!card || !card->definition || !HasCard(card->CardIDdata())) return;
    save_dirtyActive = true;
    const int ofFamily = GetActiveIndexFor(card->towerType);
    // The family's own slot comes first, so that no family is active twice; then the first empty
    // slot; and if all are taken by other families, slot 0 is replaced.
    auto slot =
        ofFamily >= 0 ? activeSlots.begin() + ofFamily : std::find(activeSlots.begin(), activeSlots.end(), nullptr);
    if (slot == activeSlots.end()) slot = activeSlots.begin();
    *slot = std::move(card);
}

void CardController::SwitchActiveTypes(const CardState& swap, const std::shared_ptr<CardState>& newCard) {
    const auto newTower = std::dynamic_pointer_cast<TowerCardState>(newCard);
    // Compared by the definition's id, because states are made anew on request and the one passed
    // in need not be the one in the slot.
    const auto slot = std::find_if(activeSlots.begin(), activeSlots.end(), [&](const auto& active) {
        return active && active->CardIDdefinition() == swap.CardIDdefinition();
    });
    if (!newTower || slot == activeSlots.end()) return;
    // The slot holds the new tower before the stage's towers are swapped, and the old one is kept
    // for that call. If the new card is no tower or the old one isn't active, nothing changes.
    const auto oldTower = std::exchange(*slot, newTower);
    controllers->towers->SwapActiveTypes(*oldTower, newTower);
    controllers->stageActive->SaveTowerSetup();
    save_dirtyActive = true;
}

bool CardController::CheckForLevelUpAvailability() {
    // The answer is also stored, so it is as recent as the last call, which saving a changed
    // collection schedules.
    hasLevelUpAvailable = std::any_of(availableCards.begin(), availableCards.end(), [&](const auto& definition) {
        const auto card = GetCardState(definition->cardID);
        return !card->IsMaxLevel() && card->CanLevelUp();
    });
    return hasLevelUpAvailable;
}

int CardController::GetRouletteLevel() const {
    const auto* card = collection.Find(CardID::C_Roulette);
    // The stored level counts from 0 and the result from 1, which is also the answer without the
    // card. GetStashLevel returns the stored level unchanged, and 0 without the card.
    return card ? (*card)->level + 1 : 1;
}

int CardController::GetStashLevel() const {
    const auto* card = collection.Find(CardID::C_Stash);
    return card ? (*card)->level : 0;
}

std::int64_t CardController::GetCardsNeeded(const CardState& card) const {
    constexpr std::int64_t kUnreachable = 9'999'999'999;
    const CardLevelUpRequirement* requirement = card.GetLevelUpRequirement();
    // A card with no further upgrade needs more copies than play can bring, so callers can compare
    // counts without a special case.
    return requirement ? requirement->duplicatesNeeded : kUnreachable;
}

BigValue CardController::GetHighestTowerDPS() const {
    BigValue highest;
    for (const auto& slot : filledSlots()) highest = BigValue::Max(highest, slot->DPS());
    return highest;
}

// The definitions: the catalogue sorts them, and draws pick from them for the collection as it stands.

void CardController::Check() const {
    CardCatalogue::Check(availableCards);
}

void CardController::FillCardLists() {
    // Emptied first, so that the lists can be filled again without doubling their entries.
    availableTowerCards.clear();
    availableAllies.clear();
    for (const auto& card : availableCards) {
        if (auto tower = std::dynamic_pointer_cast<TowerSetup>(card)) availableTowerCards.push_back(std::move(tower));
        if (auto ally = std::dynamic_pointer_cast<AllySetup>(card)) availableAllies.push_back(std::move(ally));
    }
    // Comes last, because the family sets are made from the tower list just filled.
    catalogue.Sort(availableCards, availableTowerCards);
}

void CardController::CalculateMaxStats() {
    catalogue.CalculateMaxStats(availableTowerCards, *controllers->gameSettings->towerFamilies,
                                controllers->gameSettings->CardLevels());
}

const MaxStats& CardController::GetMaxStats(TowerType type) const {
    return catalogue.GetMaxStats(type, *controllers->gameSettings->towerFamilies);
}

std::shared_ptr<CardSetup> CardController::GetDefinition(CardID id) const {
    return CardCatalogue::Find(availableCards, id);
}

CardSet CardController::GetCardSet(CardType type, CardRarity rarity) const {
    // Both of these types are answered with the allies of the rarity, and any other type with an
    // empty set. The type is checked first, so an unsupported rarity throws only for these two.
    if (type != CardType::ALLY && type != CardType::UNLOCKABLE) return {};
    if (rarity > CardRarity::Legendary) throw std::invalid_argument("Not supported");
    std::vector<const CardSetup*> members;
    for (const auto& ally : availableAllies)
        if (ally->Rarity() == rarity) members.push_back(ally.get());
    return CardSet(std::move(members));
}

int CardController::StagesVisited() const {
    return controllers->stageController->StagesVisited();
}

// Gathers what a draw needs at the moment of the request, so each draw sees the current pools,
// collection and fallback cards.
CardDraw CardController::Draw() const {
    // A copy, which the price function below captures in turn, so it doesn't depend on this local
    // variable. The active stage is reached only when a price is asked for, and other draws do
    // without one.
    const auto hub = *controllers;
    return {.definitions = availableCards,
            .pools = catalogue.Pools(),
            .collection = collection,
            .levels = controllers->gameSettings->CardLevels(),
            .defaultTable = controllers->gameSettings->lootboxes->defaultDropTable,
            // Only draws by rarity and of new cards count the islands; the others do without a stage controller.
            .stagesVisited = hub.stageController ? hub.stageController->StagesVisited() : 0,
            .fallbacks = fallbacks,
            .towerPrice = [hub] { return hub.stageActive->GetRoulettePrice(); },
            .random = Random::Source()};
}

BigValue CardController::GetCardValue(CardID id) const {
    return Draw().GetCardValue(id);
}

void CardController::SetFallbackCards(CardID random, CardID newCard, CardID duplicate) {
    // Takes effect from the next draw, since each one is given the fallbacks anew.
    fallbacks = {random, newCard, duplicate};
}

CardID CardController::GetRandomCard(CardRarity request, const LootDropTable* table,
                                     std::span<const CardID> ignoreIDs) const {
    return Draw().GetRandomCard(request, table, ignoreIDs);
}

CardID CardController::GetRandomAllyID() const {
    return Draw().GetRandomAllyID();
}

CardID CardController::ReplaceIfMaxLevel(CardID id, std::span<const CardID> ignoreIDs, int recursionProtection) const {
    return Draw().ReplaceIfMaxLevel(id, ignoreIDs, recursionProtection);
}

}  // namespace game
