#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/cards/chests/LootboxDefinition.h"

namespace game {

class PlayerController;

// The catalogue of all chests, with the drop tables they share and the rules of the opening screen.
class LootBoxData {
public:
    using Lootbox = std::shared_ptr<LootboxDefinition>;

    // Rebuilds the index that FindBox reads. Loading does it too.
    void UpdateList();
    Lootbox FindBox(std::string_view name) const;
    // What to open in place of `box` when the player has never opened one of its kind.
    Lootbox FirstBox(const Lootbox& box);
    // The early table is kinder or plainer, and serves the first chests in all and the first of each kind.
    const LootDropTable& GetDefaultDroptable(const PlayerController& player, LootBoxType type) const;
    BigValue CalculateRerollPrice(const LootboxDefinition& chestToOpen, bool includePremium) const;

    void OnLoaded() { UpdateList(); }
    void Check() const;
    static constexpr void Describe(auto& d) {
        FIELDS(d, rerollCostPerCard, earlyCount, earlyCountPerType, fallbackDuplicateTower, fallbackNewTower);
        REQUIRED_FIELDS(d, earlyDropTable, defaultDropTable, generic, firstCommonBox, stageGoalComplete, giftBox,
                        bossDefeatedBox);
        FIELDS(d, premium, levelUpDefault, bossGems50, bossGems100, groupDuplicates, sortCards, replacerNoGemsCohort);
    }

    int rerollCostPerCard = 5;
    int earlyCount = 5;
    int earlyCountPerType = 5;
    CardID fallbackDuplicateTower = ItemCard(ItemType::Money);  // CardID::C_Money
    CardID fallbackNewTower = ItemCard(ItemType::Gems);         // CardID::C_Gems
    LootDropTable earlyDropTable;
    LootDropTable defaultDropTable;
    // The shop sells the first of each kind.
    std::vector<Lootbox> generic;
    // Granted by name.
    std::vector<Lootbox> premium;
    Lootbox firstCommonBox;
    Lootbox levelUpDefault;
    Lootbox stageGoalComplete;
    Lootbox giftBox;
    Lootbox bossDefeatedBox;
    Lootbox bossGems50;
    Lootbox bossGems100;
    // Equal drops are revealed once, with their count.
    bool groupDuplicates = false;
    // The reveal goes from common to legendary instead of at random.
    bool sortCards = false;
    // Gems become crystals of the same rarity for the players who are shown no gems: C_Gems, R_Gems and E_Gems
    // become C_MediumCurrency, R_MediumCurrency and E_MediumCurrency.
    std::vector<DropReplacer> replacerNoGemsCohort{
        {ItemCard(ItemType::Gems), ItemCard(ItemType::MediumCurrency), 100},
        {ItemCard(ItemType::Gems, CardRarity::Rare), ItemCard(ItemType::MediumCurrency, CardRarity::Rare), 200},
        {ItemCard(ItemType::Gems, CardRarity::Epic), ItemCard(ItemType::MediumCurrency, CardRarity::Epic), 300}};

private:
    void Index(const Lootbox& lootbox, std::string_view source);

    OrderedMap<std::string, Lootbox> lootboxes;
};

}  // namespace game
