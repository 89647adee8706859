/*
 * Pins down which card a draw yields, what it is worth and when a fallback steps in, from single
 * draws up to chests, the dropper and the daily deal. The Draws fixture holds the catalogue, the
 * collection, the drop table and the random source; a test changes those fields and then calls
 * Draw() to bundle them for the code under test. The random source is shared between bundles, so
 * it moves on from one draw to the next. Expected cards are exact where the setup leaves a single
 * candidate.
 */
#include <gtest/gtest.h>

#include "game/base/cards/CardDraw.h"
#include "game/base/cards/CardDropper.h"
#include "game/base/cards/ItemCardSetup.h"
#include "game/base/cards/ItemMultiplierCardSetup.h"
#include "game/base/cards/ItemRandomMinMaxCardSetup.h"
#include "game/base/cards/ItemValueCardSetup.h"
#include "game/base/identity/CardID.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/cards/allies/AllySetup.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/economy/currency/DailyDealInfo.h"
#include "game/economy/offers/IAPSettings.h"

// Draws and chest rolls on a small catalogue built here: no game, no engine, no content.
namespace game {
namespace {

using enum CardID;

// The Setup type stands for the kind of definition the pools see, while the id carries family and
// rarity. A stageUnlock of 0 makes the card available from the start.
template <class Setup>
std::shared_ptr<CardSetup> Define(CardID id, int stageUnlock = 0, bool dropable = true) {
    auto card = std::make_shared<Setup>();
    card->cardID = id;
    card->stageUnlock = stageUnlock;
    card->lootboxDropable = dropable;
    return card;
}

std::shared_ptr<CardSetup> Gems(int value) {
    auto card = std::make_shared<ItemValueCardSetup>();
    card->cardID = C_Gems;
    card->itemType = ItemType::Gems;
    // Kept out of the chest pools, so when a draw by rarity returns C_Gems it can only have come
    // from the fallback.
    card->lootboxDropable = false;
    card->value = value;
    return card;
}

// Pays a multiple of the current tower price: 2.5 towers at a price of 100 are worth 250.
std::shared_ptr<CardSetup> MoneyInTowers(float towers) {
    auto card = std::make_shared<ItemMultiplierCardSetup>();
    card->cardID = C_Money;
    card->itemType = ItemType::Money;
    card->lootboxDropable = false;
    card->multiplier = towers;
    return card;
}

// Pays a random amount on a grid with both ends included: 10 to 30 in steps of 10 gives 10, 20 or
// 30.
std::shared_ptr<CardSetup> Crystals(int min, int max, int step) {
    auto card = std::make_shared<ItemRandomMinMaxCardSetup>();
    card->cardID = C_MediumCurrency;
    card->itemType = ItemType::MediumCurrency;
    card->lootboxDropable = false;
    card->min = min;
    card->max = max;
    card->stepped = true;
    card->stepSize = step;
    return card;
}

class Draws : public testing::Test {
protected:
    // Commons level to 3 and legendaries to 2; the last level of a common takes 4 duplicates, of a legendary 2.
    const std::vector<CardLevelUpRequirement> common{{2, 1}, {3, 4}};
    const std::vector<CardLevelUpRequirement> rare{{2, 1}};
    const std::vector<CardLevelUpRequirement> legendary{{2, 2}};
    const std::vector<CardLevelUpRequirement> stash{{2, 7}};
    // Two common towers and one of each higher rarity are enough to force a result: ignoring or
    // capping one common leaves the other, and ruling out the legendary leaves nothing of its
    // rarity. The legendary opens at stage 3.
    std::vector<std::shared_ptr<CardSetup>> definitions{Define<TowerSetup>(C_TowerSTC),
                                                        Define<TowerSetup>(C_TowerFreeze),
                                                        Define<TowerSetup>(R_TowerSTC),
                                                        Define<TowerSetup>(E_TowerSTC),
                                                        Define<TowerSetup>(L_TowerSTC_Multishot, 3),
                                                        Define<AllySetup>(C_ALLY_1, 0, false),
                                                        Define<AllySetup>(C_ALLY_2, 0, false),
                                                        Define<CardSetup>(C_Stash, 0, false),
                                                        Gems(7),
                                                        MoneyInTowers(2.5f),
                                                        Crystals(10, 30, 10)};
    // Built from definitions, which therefore has to be declared above it, as members are
    // initialised in the order of their declaration.
    CardPools pools = CardPools::Of(definitions);
    CardDraw::Collection collection;
    LootDropTable table;
    RandomSource random{7};
    // Past the legendary's stage 3, so nothing is locked unless a test lowers it.
    int stagesVisited = 5;
    // Three different ids, so that a result tells which search gave up: C_Gems for a plain random
    // draw, R_Gems for a new tower, E_Gems for a duplicate. The last two have no definition in the
    // catalogue.
    DrawFallbacks fallbacks{C_Gems, R_Gems, E_Gems};
    std::function<BigValue()> towerPrice = [] { return BigValue(100); };

    // Call it again after changing a field rather than keeping an old bundle, since the stages and
    // the tower price are handed over at the moment of the call.
    CardDraw Draw() {
        // The caps are, in order, for ordinary cards, for legendaries and for the stash.
        CardLevelRules levels{3, 2, 4};
        levels.cardsNeededCommon = common;
        levels.cardsNeededRare = rare;
        levels.cardsNeededLegendary = legendary;
        levels.cardsNeededStash = stash;
        return {.definitions = definitions,
                .pools = pools,
                .collection = collection,
                .levels = levels,
                .defaultTable = table,
                .stagesVisited = stagesVisited,
                .fallbacks = fallbacks,
                .towerPrice = towerPrice,
                .random = random};
    }

    // Puts a card into the collection, replacing a record already there. The level counts as
    // stored, and available is the number of unspent duplicates; total stays one above it.
    void Own(CardID id, int level, std::uint32_t available = 1) {
        auto card = std::make_shared<CardData>();
        card->cardID = id;
        card->level = level;
        card->available = available;
        card->total = available + 1;
        collection[id] = card;
    }

    // Keeps order and repeats, which the stack test relies on.
    static std::vector<CardID> IDs(const std::vector<DropResult>& drops) {
        std::vector<CardID> ids;
        ids.reserve(drops.size());
        for (const DropResult& drop : drops) ids.push_back(drop.id);
        return ids;
    }
};

TEST_F(Draws, AnOwnedCardIsDrawnAgainOnlyWhenACopyCannotHelpIt) {
    struct Case {
        CardID id;
        int level;
        std::uint32_t available;
        CardID expected;
    };
    // A copy stops helping at the cap, or one level below it once the duplicates for that last
    // level are in hand: C_TowerSTC at level 2 needs 4, so 3 keep it and 4 replace it. The first
    // row keeps its card although 9 copies exceed the 1 + 4 its table asks for, so a surplus alone
    // does not retire a card three levels below the cap.
    const Case cases[] = {
        {C_TowerSTC, 0, 9, C_TowerSTC},  // far from the cap
        {C_TowerSTC, 1, 0, C_TowerSTC},
        {C_TowerSTC, 2, 3, C_TowerSTC},  // one level left, one duplicate short of it
        {C_TowerSTC, 2, 4, C_TowerFreeze},
        {C_TowerSTC, 3, 0, C_TowerFreeze},
        {C_TowerSTC, 7, 0, C_TowerFreeze},  // a damaged level above the cap
        {L_TowerSTC_Multishot, 1, 1, L_TowerSTC_Multishot},
        {L_TowerSTC_Multishot, 1, 2, C_Gems},  // no other legendary: the random fallback
        {C_Stash, 3, 6, C_Stash},
        {C_Stash, 3, 7, C_TowerFreeze},  // drawn again from the chest cards of its rarity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText(c.id) + " at level " + std::to_string(c.level));
        collection.clear();
        Own(c.id, c.level, c.available);
        // The ignore list applies to the redraw and not to the card asked about: rows that can
        // still grow return C_TowerSTC although it is listed. With it ignored, C_TowerFreeze is
        // the one common left to draw, which makes the expectation exact.
        EXPECT_EQ(Draw().ReplaceIfMaxLevel(c.id, std::array{C_TowerSTC, C_Stash}), c.expected);
    }
    collection.clear();
    EXPECT_EQ(Draw().ReplaceIfMaxLevel(C_TowerSTC), C_TowerSTC) << "a card not owned is kept";
}

TEST_F(Draws, AFullyLevelledRarityEndsInTheFallbackAfterAFewTries) {
    Own(C_TowerSTC, 3);
    Own(C_TowerFreeze, 3);
    // Both commons are capped, so no redraw can succeed and the limit on tries has to end the
    // search. A limit of 0 must also give the fallback and not hand back the capped card.
    for (int limit : {0, 3}) EXPECT_EQ(Draw().ReplaceIfMaxLevel(C_TowerSTC, {}, limit), C_Gems) << limit;
}

TEST_F(Draws, TowerRequestsStepDownInRarityAndThenFallBack) {
    struct Case {
        const char* what;
        std::vector<std::tuple<CardID, int, std::uint32_t>> owned;
        int stages;
        CardRarity request;
        CardID expected;
    };
    // A request for a new tower takes an unowned, unlocked one of the rarity asked for, or else
    // tries the next rarity below. A request for a duplicate steps down in the same way through
    // owned cards that can still take copies; in the last row level 3 is the cap, so that card no
    // longer counts.
    const Case cases[] = {
        {"a new legendary", {}, 5, CardRarity::Legendary_New, L_TowerSTC_Multishot},
        {"the legendary is still locked", {}, 2, CardRarity::Legendary_New, E_TowerSTC},
        {"the legendary and the epic are owned",
         {{L_TowerSTC_Multishot, 0, 1}, {E_TowerSTC, 0, 1}},
         5,
         CardRarity::Legendary_New,
         R_TowerSTC},
        {"every tower is owned",
         {{C_TowerSTC, 0, 1},
          {C_TowerFreeze, 0, 1},
          {R_TowerSTC, 0, 1},
          {E_TowerSTC, 0, 1},
          {L_TowerSTC_Multishot, 0, 1}},
         5,
         CardRarity::Epic_New,
         R_Gems},
        {"a duplicate of the only owned card",
         {{C_TowerFreeze, 0, 0}},
         5,
         CardRarity::Legendary_Duplicate,
         C_TowerFreeze},
        {"a duplicate of nothing", {}, 5, CardRarity::Rare_Duplicate, E_Gems},
        {"the only owned card can take no more copies",
         {{C_TowerFreeze, 3, 0}},
         5,
         CardRarity::Common_Duplicate,
         E_Gems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        collection.clear();
        for (const auto& [id, level, available] : c.owned) Own(id, level, available);
        stagesVisited = c.stages;
        EXPECT_EQ(Draw().GetRandomCard(c.request), c.expected);
    }
}

TEST_F(Draws, RarityDrawsKeepToUnlockedCardsThatAreNotIgnored) {
    // The shares run common, rare, epic, legendary, so this table asks for a legendary each time.
    // A locked or ignored one is not swapped for a lower rarity here, unlike in the requests for
    // new towers: the fallback comes at once.
    table = {Percentage{0}, Percentage{0}, Percentage{0}, Percentage{100}};
    stagesVisited = 2;
    EXPECT_EQ(Draw().GetRandomCard(CardRarity::DropTable), C_Gems) << "the only legendary is locked";
    // The unlock stage itself counts as unlocked.
    stagesVisited = 3;
    EXPECT_EQ(Draw().GetRandomCard(CardRarity::DropTable), L_TowerSTC_Multishot);
    EXPECT_EQ(Draw().GetRandomCard(CardRarity::Legendary, nullptr, std::array{L_TowerSTC_Multishot}), C_Gems);
    std::set<CardID> allies;
    // Allies come out although they are not marked for chests, as this rarity asks for them by
    // kind. Fifty draws are plenty to meet both.
    for (int i = 0; i < 50; ++i) allies.insert(Draw().GetRandomCard(CardRarity::Ally));
    EXPECT_EQ(allies, (std::set{C_ALLY_1, C_ALLY_2}));
    EXPECT_EQ(Draw().GetRandomCard(CardRarity::Common, nullptr, std::array{C_TowerSTC}), C_TowerFreeze)
        << "items and allies are no chest cards here";
}

TEST_F(Draws, ItemsPayByTheirKind) {
    EXPECT_EQ(Draw().GetCardValue(C_Gems), BigValue(7));
    EXPECT_EQ(Draw().GetCardValue(C_Money), BigValue(250));
    EXPECT_EQ(Draw().GetCardValue(C_TowerSTC), BigValue(0));
    EXPECT_EQ(Draw().GetCardValue(R_Gems), BigValue(0)) << "no definition";
    std::set<int> crystals;
    // A hundred rolls are enough to meet each step, and the comparison with the whole set also
    // rules out amounts between the steps.
    for (int i = 0; i < 100; ++i) crystals.insert(Draw().GetCardValue(C_MediumCurrency).ToInt());
    EXPECT_EQ(crystals, (std::set{10, 20, 30}));
}

TEST_F(Draws, TheTowerPriceIsAskedForOnlyByAnItemThatPaysInTowers) {
    // A price that throws turns a needless call into a failure. Opening the first chest shows that
    // the price is not fetched in advance; adding money to addCardsRV then shows that this list
    // too is valued on opening, and that the exception reaches the caller.
    towerPrice = []() -> BigValue { throw std::logic_error("no island in play"); };
    LootboxDefinition lootbox;
    lootbox.addCards = {{C_Gems, 2}, {C_MediumCurrency, 1}, {C_TowerSTC, 1}};
    lootbox.addRarities = {{CardRarity::DropTable, 5}};
    EXPECT_NO_THROW(lootbox.OpenUsing(Draw(), table, {}));
    lootbox.addCardsRV = {{C_Money, 1}};
    EXPECT_THROW(lootbox.OpenUsing(Draw(), table, {}), std::logic_error);
}

TEST_F(Draws, TheSameSourceGivesTheSameLootbox) {
    LootboxDefinition lootbox;
    lootbox.addCards = {{C_MediumCurrency, 3}};
    lootbox.addRarities = {{CardRarity::DropTable, 12}, {CardRarity::All, 4}, {CardRarity::Ally, 2}};
    lootbox.addRaritiesPremium = {{CardRarity::DropTable, 2}};
    const auto roll = [&](std::uint32_t seed) {
        random = RandomSource(seed);
        const LootBoxResult result = lootbox.OpenUsing(Draw(), table, {});
        // The extra number drawn afterwards differs if the second opening used up more or fewer
        // random values, even when the cards came out the same.
        return std::pair{result.AllResults(), random.Range(0, 1'000'000)};
    };
    const auto first = roll(11);
    EXPECT_EQ(roll(11), first) << "the same draws, and as many of them";
    EXPECT_NE(roll(12).first, first.first);
}

TEST_F(Draws, StacksFillTheLootboxAndPayTheOwedRaritiesFirst) {
    LootboxDefinition lootbox;
    lootbox.useCardDropAmount = true;
    lootbox.cardAmount = 11;
    lootbox.dropRange = {3, 4};
    // Of the 11 cards, 1 goes to the gems, 3 to the epic and 3 to the rare, since the 2 rares owed
    // are raised to the smallest stack of 3. That leaves 4 for the drop table.
    lootbox.addRarities = {{CardRarity::Epic, 3}, {CardRarity::Rare, 2}};
    lootbox.addCards = {{C_Gems, 1}};
    lootbox.dropTable = {Percentage{100}, Percentage{0}, Percentage{0}, Percentage{0}};
    // Makes the chest use its own table, which holds commons alone, so the filler can be told from
    // the owed rarities.
    lootbox.useDefaultDropTable = false;
    const std::vector<DropResult> drops = lootbox.OpenUsing(Draw(), table, {}).resultRegular;
    const std::vector<CardID> ids = IDs(drops);
    ASSERT_EQ(ids.size(), 11u);
    EXPECT_EQ(ids[0], C_Gems);
    EXPECT_EQ(std::vector(ids.begin() + 1, ids.begin() + 4), std::vector(3, E_TowerSTC));
    EXPECT_EQ(std::vector(ids.begin() + 4, ids.begin() + 7), std::vector(3, R_TowerSTC));
    // The eleventh card is checked for rarity but not against its stack: a stack of three would
    // leave that last place to another draw.
    for (CardID id : std::vector(ids.begin() + 7, ids.end()))
        EXPECT_TRUE(id == C_TowerSTC || id == C_TowerFreeze) << EnumText(id);
    EXPECT_EQ(ids[7], ids[8]) << "a stack is one card";
    EXPECT_EQ(ids[7], ids[9]);
}

TEST_F(Draws, OnlyRegularFixedCardsAreDrawnAgainWhenTheyCannotGrow) {
    Own(C_TowerSTC, 3);
    LootboxDefinition lootbox;
    lootbox.addCards = {{C_TowerSTC, 1}};
    lootbox.addCardsPremium = {{C_TowerSTC, 1}};
    lootbox.addCardsRV = {{C_TowerSTC, 1}};
    const LootBoxResult result = lootbox.OpenUsing(Draw(), table, {});
    ASSERT_EQ(result.resultRegular.size(), 1u);
    // The redraw may end in C_TowerFreeze or in the fallback, so the test asks only that the
    // capped card is gone.
    EXPECT_NE(result.resultRegular[0].id, C_TowerSTC);
    EXPECT_EQ(IDs(result.resultPremium), std::vector{C_TowerSTC});
    EXPECT_EQ(IDs(result.resultRV), std::vector{C_TowerSTC});
}

TEST_F(Draws, CohortsShownNoGemsGetOtherCards) {
    // Each entry names the card to replace, its substitute and a fixed amount. The chest holds no
    // R_Gems, so the second entry finds nothing to replace.
    const std::vector<DropReplacer> replacers{{C_Gems, C_MediumCurrency, 100}, {R_Gems, R_MediumCurrency, 200}};
    LootboxDefinition lootbox;
    lootbox.addCards = {{C_Gems, 1}, {C_TowerSTC, 1}};
    lootbox.addCardsPremium = {{C_Gems, 1}};
    lootbox.addCardsRV = {{C_Gems, 1}};
    for (const auto& [cohort, replaced] : {std::pair{CohortType::None, false},
                                           {CohortType::GemsLow, true},
                                           {CohortType::GemsHigh, true},
                                           {CohortType::NoLootboxRV, false}}) {
        SCOPED_TRACE(EnumText(cohort));
        const LootBoxResult result = lootbox.OpenUsing(Draw(), table, {cohort, replacers});
        // The substitute pays the replacer's 100 and not a roll of its own definition, which would
        // give 10 to 30. A tower has no value to pay, hence the empty one in the next check.
        const DropResult gems = replaced ? DropResult{C_MediumCurrency, 100} : DropResult{C_Gems, 7};
        EXPECT_EQ(result.resultRegular, (std::vector{gems, DropResult{C_TowerSTC, {}}}));
        EXPECT_EQ(result.resultPremium, std::vector{gems});
        EXPECT_EQ(result.resultRV, std::vector{gems});
    }
}

TEST_F(Draws, TheDropperCountsCopiesByTheRarityDrawn) {
    Own(C_TowerSTC, 3);
    table = {Percentage{0}, Percentage{100}, Percentage{0}, Percentage{0}};
    // Copies for common, rare, epic and legendary, in that order.
    const CardDropper::DropCount counts{10, 5, 2, 1};
    // The first request names a legendary but leaves its rarity field at Common; the amount of 1
    // shows that the count follows the card that came out and not that field.
    const std::array requests{
        CardDropper::DropData{CardDropper::DropData::Type::CardID, L_TowerSTC_Multishot, CardRarity::Common},
        CardDropper::DropData{CardDropper::DropData::Type::CardID, C_TowerSTC, CardRarity::Common},
        CardDropper::DropData{CardDropper::DropData::Type::Rarity, INVALID, CardRarity::DropTable},
        CardDropper::DropData{CardDropper::DropData::Type::CardID, C_Gems, CardRarity::Common},
    };
    const auto drops = CardDropper::DropCards(Draw(), requests, counts, table, std::array{C_TowerSTC});
    ASSERT_EQ(drops.size(), 4u);
    EXPECT_EQ(drops[0].dropResult.id, L_TowerSTC_Multishot);
    EXPECT_EQ(drops[0].amount, 1);
    EXPECT_EQ(drops[1].dropResult.id, C_TowerFreeze) << "the levelled card is drawn again, the ignored one left out";
    EXPECT_EQ(drops[1].amount, 10);
    EXPECT_EQ(drops[2].dropResult.id, R_TowerSTC);
    EXPECT_EQ(drops[2].amount, 5);
    EXPECT_EQ(drops[3].dropResult, (DropResult{C_Gems, 7}));
}

TEST_F(Draws, TheDailyDealDrawsARowAndPricesEachCardByItsRarity) {
    using Request = CardDropper::DropData;
    DailyDealSettings settings;
    settings.dropCounts = {3, 2, 1, 1};
    // One row is picked as a whole. The second row covers a draw by rarity, an item, and a capped
    // card that has to be drawn again.
    settings.offers = {{Request{Request::Type::CardID, C_TowerFreeze}, Request{Request::Type::CardID, E_TowerSTC},
                        Request{Request::Type::CardID, L_TowerSTC_Multishot}},
                       {Request{Request::Type::Rarity, INVALID, CardRarity::Rare},
                        Request{Request::Type::CardID, C_Gems}, Request{Request::Type::CardID, C_TowerSTC}}};
    settings.ignoreCards = {C_TowerSTC};
    Own(C_TowerSTC, 3);
    std::set<std::vector<std::pair<CardID, int>>> deals;
    // Eight seeds are enough to see both rows. Comparing the complete set of deals also catches a
    // deal that mixes cards from the two.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        random = RandomSource(seed);
        std::vector<std::pair<CardID, int>> deal;
        for (const DailyDealInfo& card : DrawDailyDeal(settings, Draw())) {
            ASSERT_TRUE(card.card.has_value());
            EXPECT_FALSE(card.purchased);
            deal.emplace_back(card.card->dropResult.id, card.price);
        }
        deals.insert(deal);
    }
    const std::vector<std::pair<CardID, int>> first{
        {C_TowerFreeze, 10}, {E_TowerSTC, 200}, {L_TowerSTC_Multishot, 1000}};
    const std::vector<std::pair<CardID, int>> second{{R_TowerSTC, 50}, {C_Gems, 10}, {C_TowerFreeze, 10}};
    EXPECT_EQ(deals, (std::set{first, second}));
    settings.offers.clear();
    // Without rows there is no deal, and that is not an error.
    EXPECT_TRUE(DrawDailyDeal(settings, Draw()).empty());
    // -1 marks a rarity that has no price.
    for (CardRarity unsold : {CardRarity::Ally, CardRarity::DropTable, CardRarity::Rare_New})
        EXPECT_EQ(settings.prices.PriceOf(unsold), -1) << EnumText(unsold);
}

TEST(CardLevelRules, CapsAndPricesGoByKindAndRarity) {
    // The duplicates run from 1 to 6, one number for each table, so the number found tells which
    // table was consulted.
    const std::vector<CardLevelUpRequirement> common{{2, 1}}, rare{{2, 2}}, epic{{2, 3}}, legendary{{2, 4}},
        stash{{2, 5}}, roulette{{2, 6}};
    const CardLevelRules rules{10, 6, 8, common, rare, epic, legendary, stash, roulette};
    // Legendaries, the stash and the roulette have caps of their own, the roulette's being no
    // limit in practice. Allies and items share the ordinary cap of 10 but have no table, so their
    // requirement is null.
    const std::tuple<CardID, int, std::optional<std::uint32_t>> cases[] = {
        {C_TowerSTC, 10, 1},
        {R_TowerFreeze_Shards, 10, 2},
        {E_TowerPoison_Bomb, 10, 3},
        {L_TowerAntiAir, 6, 4},
        {C_Stash, 8, 5},
        {C_Roulette, std::numeric_limits<int>::max(), 6},
        {C_ALLY_1, 10, std::nullopt},
        {C_Gems, 10, std::nullopt},
    };
    for (const auto& [id, cap, duplicates] : cases) {
        SCOPED_TRACE(EnumText(id));
        EXPECT_EQ(rules.LevelCap(id), cap);
        CardSetup definition;
        definition.cardID = id;
        const CardLevelUpRequirement* requirement = rules.GetRequirement(definition, 2);
        EXPECT_EQ(requirement ? std::optional(requirement->duplicatesNeeded) : std::nullopt, duplicates);
        // The tables start at level 2, and a level below the first row has no requirement.
        EXPECT_EQ(rules.GetRequirement(definition, 1), nullptr);
    }
}

}  // namespace
}  // namespace game
