#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/cards/CardDraw.h"
#include "game/base/cards/CardSet.h"
#include "game/base/cards/CardState.h"
#include "game/base/cards/DropResult.h"
#include "game/base/cards/LootDropTable.h"
#include "game/base/interfaces/ICardCollection.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/cards/allies/AllySetup.h"
#include "game/cards/collection/CardCatalogue.h"

namespace game {

struct AddCardCurrencyResult;
class TowerCardState;
struct TowerData;

// Owns the player's cards: the collection, and the four active slots that decide which tower cards fight. It also
// holds every card definition, which its catalogue (`CardCatalogue`) sorts into sets, and draws random cards from
// them for chests, deals and rewards.
class CardController : public GameBehaviour, public ICardCollection {
public:
    static constexpr int kSlotCount = 4;
    static constexpr std::string_view SAVE_CardCollection = "CardCollection";

    // What a card's state asks when it levels up: the settings' tables, the crystals, the analytics and the save.
    const CardLevelUpRequirement* GetCardLevelUpRequirement(const CardSetup& definition, int level) const override;
    bool CanAffordLevelUp(const BigValue& price) const override;
    void PayLevelUp(const BigValue& price, CardRarity rarity) override;
    void OnLevelGained(const CardData& card, const CardLevelUpRequirement& requirement) override;
    CohortType Cohort() const override;

    // Writes whichever of the collection and the slots has changed.
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    void AddSaveMarks(SaveMarks& into) const {
        into.push_back(&save_dirtyCollection);
        into.push_back(&save_dirtyActive);
    }
    void SetCollectionDirty() { save_dirtyCollection = true; }

    bool HasCard(CardID id) const { return GetCard(id) != nullptr; }
    std::shared_ptr<CardData> GetCard(CardID id) const;
    std::shared_ptr<CardSetup> GetDefinition(CardID id) const;
    // A new state each time. Null only for a tower id of no family.
    std::shared_ptr<CardState> GetCardState(CardID id) const;
    // Null unless the id is a tower's.
    std::shared_ptr<TowerCardState> GetTowerCardSetup(CardID id) const;
    // Null unless the card is also owned and defined.
    std::shared_ptr<TowerCardState> GetAvailableTowerCardSetup(CardID id) const;
    // As if the card had just been found; the collection does not change.
    std::shared_ptr<TowerCardState> GetPlaceholderTowerCardSetup(CardID id) const;
    bool IsCardValid(CardID id) const { return GetDefinition(id) != nullptr; }
    bool IsCardVisible(CardID id) const;
    // Of the tower cards of a rarity: how many are owned, and how many copies were ever received.
    int CalculateRarityCount(CardRarity rarity) const;
    std::uint64_t CalculateTotalCount(CardRarity rarity) const;

    void AddCard(CardID id);
    // Grants the cards and pays money items. Gems and medium currency are left for the caller to grant.
    AddCardCurrencyResult AddCards(std::span<const DropResult> drops);
    void AddRandomCard();

    // A copy added to a card while the game runs; a tower card dropped, before it is added.
    Event<CardID> onCopyAdded;
    Event<CardID> onTowerCardDropped;
    void AddTestCard() { AddCard(testCard); }

    std::vector<std::shared_ptr<TowerCardState>> filledSlots() const;
    bool HasActiveCard(TowerType type) const { return GetActiveIndexFor(type) >= 0; }
    // -1 when the family has no slot.
    int GetActiveIndexFor(TowerType type) const;
    std::shared_ptr<TowerCardState> GetActiveSlot(TowerType type) const;
    std::shared_ptr<TowerCardState> GetActiveSlot(const TowerData& tower) const;
    void SetActiveCard(std::shared_ptr<TowerCardState> card);
    // Gives the slot of `swap`, and every tower built from it, to a card of another family.
    void SwitchActiveTypes(const CardState& swap, const std::shared_ptr<CardState>& newCard);

    bool HasLevelUpAvailable() const { return hasLevelUpAvailable; }
    bool CheckForLevelUpAvailability();
    // The level at which bought towers arrive.
    int GetRouletteLevel() const;
    int GetStashLevel() const;
    std::int64_t GetCardsNeeded(const CardState& card) const;
    BigValue GetHighestTowerDPS() const;
    const MaxStats& GetMaxStats(TowerType type) const;
    float multiplierStatisticCard() const { return catalogue.multiplierStatisticCard(); }

    // What draws yield when they find nothing. They stay as last set.
    void SetFallbackCards(CardID random, CardID newCard, CardID duplicate);
    // Draws for the collection as it stands now, from the running game's random source.
    CardDraw Draw() const;
    // Each of these four makes one draw for the collection as it stands; see CardDraw.
    CardID GetRandomCard(CardRarity request, const LootDropTable* table = nullptr,
                         std::span<const CardID> ignoreIDs = {}) const;
    CardID GetRandomAllyID() const;
    // Every ally card of the catalogue, in its order.
    const std::vector<CardID>& AllyCards() const { return catalogue.Pools().allyCards.cards; }
    CardID ReplaceIfMaxLevel(CardID id, std::span<const CardID> ignoreIDs = {}, int recursionProtection = 3) const;
    BigValue GetCardValue(CardID id) const;
    int StagesVisited() const;
    // Null for a type that is no card family.
    const CardSet* GetTypeSet(TowerType type) const { return catalogue.GetTypeSet(type); }
    CardSet GetCardSet(CardType type, CardRarity rarity) const;

    void OnLoaded() { FillCardLists(); }
    void Check() const;
    HUB_PARTS(economy, gameSettings, levelManager, mediumCurrency, run, stageActive, stageController, towers,
              uiController, save);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, availableCards);
        FIELDS(d, testCard);
        OPERATIONS(d, AddRandomCard, AddTestCard);
    }

    std::vector<std::shared_ptr<CardSetup>> availableCards;
    // These two are sorted out of `availableCards`.
    std::vector<std::shared_ptr<TowerSetup>> availableTowerCards;
    std::vector<std::shared_ptr<AllySetup>> availableAllies;
    // At most one slot to a family. Saved towers name their card by its index here.
    std::array<std::shared_ptr<TowerCardState>, kSlotCount> activeSlots;

protected:
    void OnInitialize() override;

private:
    // Hands a new state this collection, which its level-ups go through.
    void Adopt(CardState& state) const;
    using Collection = OrderedMap<CardID, std::shared_ptr<CardData>>;

    void FillCardLists();
    void CalculateMaxStats();
    int LevelCap(CardID id) const;

    void LoadCollection();
    void LoadActiveSlots();
    void SaveCollection(ISaveController& store);
    void SaveActiveSlots(ISaveController& store);

    void AddDuplicate(CardData& card);
    void AddNewCard(CardID id);
    void RedeemItem(const DropResult& drop, AddCardCurrencyResult& owed);
    void RetryAnalyticsRecount();

    Collection collection;
    bool save_dirtyCollection = false;
    bool save_dirtyActive = false;
    bool hasLevelUpAvailable = false;

    CardCatalogue catalogue;
    DrawFallbacks fallbacks;
    CardID testCard = kNoCard;
};

}  // namespace game
