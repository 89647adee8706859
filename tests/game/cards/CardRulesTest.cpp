/*
 * Checks the rules that card data has to keep. The first tests work on plain values: what an id
 * says about its card, which row of a level table applies and in which order cards unlock. The
 * tests on CardContent load the game's content through the engine, or small variations on it, and
 * expect faulty data to be refused on loading with a message that names the fault.
 */
#include <gtest/gtest.h>

#include "game/base/cards/CardLevelUpRequirement.h"
#include "game/base/cards/CardSet.h"
#include "game/base/identity/CardID.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/collection/CardController.h"
#include "support/EngineTest.h"

namespace game {

using enum CardID;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CardID, DigitsGiveKindFamilyAndRarity) {
    // INVALID reads as a common item and not as an error. The last two ids show the limits: 100500
    // is of no kind at all, and 299999 is a tower without a family.
    const std::tuple<CardID, CardType, TowerType, CardRarity> cases[] = {
        {INVALID, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {C_BossGems100, CardType::ITEM, TowerType::NONE, CardRarity::Common},
        {E_MediumCurrency, CardType::ITEM, TowerType::NONE, CardRarity::Epic},
        {C_Stash, CardType::STASH, TowerType::NONE, CardRarity::Common},
        {C_Roulette, CardType::ROULETTE, TowerType::NONE, CardRarity::Common},
        {C_ALLY_4, CardType::ALLY, TowerType::NONE, CardRarity::Common},
        {C_TowerFreeze, CardType::TOWER, TowerType::SLOW, CardRarity::Common},
        {R_TowerSTC_Cripple, CardType::TOWER, TowerType::STC, CardRarity::Rare},
        {L_TowerAntiAir, CardType::TOWER, TowerType::AIR, CardRarity::Legendary},
        {CardID{100500}, CardType::NONE, TowerType::NONE, CardRarity::Common},
        {CardID{299999}, CardType::TOWER, TowerType::NONE, CardRarity::Common},
    };
    for (const auto& [id, type, family, rarity] : cases) {
        SCOPED_TRACE(EnumText(id));
        EXPECT_EQ(GetCardType(id), type);
        EXPECT_EQ(GetTowerType(id), family);
        EXPECT_EQ(GetCardRarity(id), rarity);
    }
    // The two lookups differ on this id: GetCardRarity answers Common above, while GetRarity still
    // finds Rare.
    EXPECT_EQ(GetRarity(CardID{299999}), CardRarity::Rare);
}

// Saves and content hold the ids by name, read from the one table that CardID.cpp defines.
TEST(CardID, NamesReadBackAsTheirIds) {
    for (const CardID id : {INVALID, _PREMIUM_LOCKED, C_Money, C_BossGems100, R_TowerFreeze_Shards, L_TowerAntiAir}) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_EQ(ParseEnum<CardID>(EnumName(id)), id);
    }
    EXPECT_EQ(EnumName(INVALID), "INVALID");
    EXPECT_EQ(EnumName(L_TowerAntiAir), "L_TowerAntiAir");
    // A value without a name is printed as its number, and the start of a name does not match the
    // longer ones.
    EXPECT_EQ(EnumText(CardID{100500}), "100500");
    EXPECT_EQ(ParseEnum<CardID>("C_Tower"), std::nullopt);
}

TEST(CardLevelUpRequirement, ARowAppliesUntilTheNext) {
    // The rows are out of order on purpose and level 5 appears twice. The row with the highest
    // level not above the one asked for applies, so 8 uses the row of 5, and of equal rows the
    // first wins, giving 20 and not 99. Below the lowest row there is none.
    const std::vector<CardLevelUpRequirement> table{{10, 30}, {3, 10}, {5, 20}, {5, 99}};
    EXPECT_EQ(GetCLUR(2, table), nullptr);
    for (const auto& [level, duplicates] : {std::pair{3, 10u}, {5, 20u}, {8, 20u}, {50, 30u}})
        EXPECT_EQ(GetCLUR(level, table)->duplicatesNeeded, duplicates) << level;
}

TEST(CardSet, OpensInUnlockOrder) {
    // Sized in advance, because definitions keeps pointers into it and growing the vector would
    // invalidate them.
    std::vector<CardSetup> cards(5);
    std::vector<const CardSetup*> definitions;
    for (int stage : {999, 5, 0, 2, 0}) {
        CardSetup& card = cards[definitions.size()];
        card.cardID = static_cast<CardID>(definitions.size());
        card.stageUnlock = stage;
        definitions.push_back(&card);
    }
    const CardSet set(definitions);
    // Entry n counts the cards open at stage n: two at 0, a third at 2 and a fourth at 5. The card
    // of stage 999 does not stretch the table.
    EXPECT_THAT(set.unlockedByStageCount, ElementsAre(2, 2, 3, 3, 3, 4));
    // Cards of the same stage keep the order they were given in, so 2 comes before 4.
    EXPECT_THAT(set.GetUnlocked(2), ElementsAre(CardID{2}, CardID{4}, CardID{3}));
    // A stage past the end of the table yields the whole set, the card of stage 999 included.
    EXPECT_EQ(set.GetUnlocked(6).size(), 5u);
    EXPECT_EQ(CardSet({&cards[0]}).GetUnlocked(0).size(), 1u);
}

using CardContent = EngineTest;

TEST_F(CardContent, EveryCardIsDefined) {
    const auto cards = Build("extends: scenes/battle/cards")->GetComponent<CardController>();
    // Goes through the enum itself, so a new id without a definition fails here.
    for (CardID id : EnumValues<CardID>())
        EXPECT_EQ(cards->IsCardValid(id), id != INVALID && id != _PREMIUM_LOCKED) << EnumText(id);
}

TEST_F(CardContent, UnworkableCardsAreRefused) {
    // Each pair holds an entry for the list of cards and a part of the expected message. The last
    // entry is sound in itself and is refused for the cards its list lacks. The others lack those
    // too, yet their own fault must still be named.
    const std::pair<std::string, std::string> cases[] = {
        {"{extends: cards/items/gems_rare, stepSize: 0}", "stepSize"},
        {"{extends: cards/allies/frog, skillDefinition: [{levels: 1}]}", "2 levels"},
        {"{cardID: C_TowerSTC, cardVisual: cards/stash}", "another kind"},
        {"cards/items/gems_rare, {extends: cards/items/gems_rare}", "twice"},
        {"cards/items/gems_rare", "cannot do without"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Build("CardController: {availableCards: [" + entry.first + "]}"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(entry.second)));
}

TEST_F(CardContent, UnworkableLootboxesAreRefused) {
    // Each function breaks one thing in a copy of the wooden chest. Those that touch addCards[0]
    // need that chest to have at least one fixed card.
    const std::function<void(LootboxDefinition&)> faults[] = {
        [](auto& lootbox) { lootbox.name = "Gift_Timed"; },
        [](auto& lootbox) { lootbox.dropRange.min = 0; },
        [](auto& lootbox) { lootbox.addCards[0].amount = lootbox.cardAmount + 1; },
        [](auto& lootbox) { lootbox.addRaritiesRV.clear(); },
        [](auto& lootbox) { lootbox.dropTable.rare.SetPercent(90); },
        [](auto& lootbox) { lootbox.addCards[0].card = CardID{119999}; },
    };
    for (const auto& fault : faults) {
        // Read anew for each fault, so that the faults do not add up.
        auto lootbox = Content::Read<LootboxDefinition>("chests/wooden");
        fault(lootbox);
        EXPECT_THROW(lootbox.Check(), ContentProblem);
    }
}

// Every kind of chest wears a look of its own on the game's screen: a reimbursement the gift's.
TEST_F(CardContent, EveryKindOfLootboxHasItsLook) {
    const auto screen = Build("extends: screens/cards/lootbox_opening_script")->GetComponent<LootboxOpeningScript>();
    ASSERT_TRUE(screen);
    // A kind without a look is given the fallback's, so a pointer equal to this one reveals a
    // missing look that a null check would not.
    const auto* fallback = screen->FindLook(LootBoxType::Beginner);
    for (const LootBoxType type : EnumValues<LootBoxType>()) {
        const auto* look = screen->FindLook(type);
        ASSERT_TRUE(look) << EnumName(type);
        if (type != LootBoxType::Beginner) {
            EXPECT_NE(look, fallback) << EnumName(type);
        }
    }
    EXPECT_EQ(screen->FindLook(LootBoxType::Reimbursement), screen->FindLook(LootBoxType::Gift));
}

// A chest of a kind with no look of its own is shown in the fallback's, so that one has to have a look.
TEST_F(CardContent, TheOpeningScreenRefusesAFallbackWithoutALook) {
    const std::string screen = "extends: screens/cards/lootbox_opening_script\nLootboxOpeningScript: ";
    EXPECT_NO_THROW(Build(screen + "{defaultFallback: Gift, lootboxLooks: {chestGift: {extends: chests/looks/gift}}}"));
    EXPECT_THAT(
        [&] { Build(screen + "{defaultFallback: Master, lootboxLooks: {chestGift: {extends: chests/looks/gift}}}"); },
        testing::ThrowsMessage<ContentError>(HasSubstr("no look for Master")));
    EXPECT_THAT(
        [&] {
            // The fallback has its look this time, which leaves the misspelt key as the one thing
            // to refuse.
            Build(screen +
                  "{defaultFallback: Gift, lootboxLooks: {chestGift: {extends: chests/looks/gift},"
                  " chestMastr: {extends: chests/looks/golden}}}");
        },
        testing::ThrowsMessage<ContentError>(HasSubstr("no kind of chest wears the look chestMastr")));
}

}  // namespace game
