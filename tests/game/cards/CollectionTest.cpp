/*
 * Checks how the card collection is kept, saved, repaired, levelled and drawn from, mostly by
 * calling the controllers without a screen. Damage is simulated by overwriting a saved string and
 * running Initialize again, which reads it back without a relaunch. The player starts with one
 * copy each of C_TowerSTC, C_Stash and C_Roulette, and many expected numbers include that copy.
 */
#include <gtest/gtest.h>

#include "game/base/cards/CardDropper.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/persistence/format/Base64.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/CardsTest.h"
#include "game/cards/allies/BoonController.h"
#include "game/economy/currency/AddCardCurrencyResult.h"
#include "game/hub/EveryHubPart.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

using enum CardID;

class Collection : public CardsTest {
protected:
    // The collection is saved as Base64, unlike the slots, which are plain numbers separated by
    // semicolons.
    static std::string SavedCollection() { return *Base64::Decode(PartsOf(Hub()).save->GetString("CardCollection")); }
};

// C_TowerSTC holds the first slot, and splash, freeze and poison fill the other three in the order
// given. R_TowerSplash takes no second slot for its family, and C_TowerAntiAir comes too late for
// one but is still kept.
TEST_F(Collection, NewFamiliesTakeFreeSlotsAndAreSaved) {
    for (CardID id : {C_TowerSplash, R_TowerSplash, C_TowerFreeze, C_TowerPoison, C_TowerAntiAir}) Give(id);
    Relaunch();
    EXPECT_EQ(PartsOf(Hub()).save->GetString("CardActiveSlots"), "111000;113000;110000;112000");
    EXPECT_THAT(SavedCollection(), testing::HasSubstr("cardID=\"R_TowerSplash\""));
    for (CardID id : {C_TowerSTC, C_Stash, C_Roulette, C_TowerAntiAir}) EXPECT_EQ(Copies(id), 1) << EnumText(id);
}

TEST_F(Collection, TheCardTabIsLoggedOnlyWhileTheScreenIsOpen) {
    EXPECT_FALSE(simulation.LogHolds("Cards Tab"));
    PartsOf(Hub()).infoBox->PushCollection();
    Play("expect Utilities 10");
    EXPECT_TRUE(simulation.LogHolds("Cards Tab"));
}

TEST_F(Collection, DamagedSlotsKeepWhatIsSoundInItsPlace) {
    // A bad entry empties its own slot without shifting the others, and a fifth entry is ignored.
    // In the last case the number is too big for a 32-bit int and nothing sound is left, so
    // C_TowerSTC goes into the first slot.
    const std::pair<const char*, std::array<CardID, 4>> cases[] = {
        {"x;;113000;100200", {INVALID, INVALID, C_TowerSplash, INVALID}},
        {"111000;211000;119999;110000;112000", {C_TowerSTC, INVALID, INVALID, C_TowerFreeze}},
        {"99999999999999", {C_TowerSTC, INVALID, INVALID, INVALID}},
    };
    for (const auto& [text, expected] : cases) {
        PartsOf(Hub()).save->SetString("CardActiveSlots", text);
        Cards().Initialize(WholeHub());
        for (int slot = 0; slot < CardController::kSlotCount; ++slot)
            EXPECT_EQ(Cards().activeSlots[slot] ? Cards().activeSlots[slot]->CardIDdata() : INVALID, expected[slot])
                << text;
    }
    TowerData tower;
    tower.typeIndex = 7;
    EXPECT_EQ(Cards().GetActiveSlot(tower), nullptr);
}

TEST_F(Collection, ADamagedCollectionKeepsWhatWasReadAndStaysPlayable) {
    Give(C_TowerSTC, 4);
    Give(R_TowerSplash);
    Cards().Save();
    std::string saved = SavedCollection();
    // Makes the second entry name an unknown card. The entries before and after it must still
    // load, and C_Stash must be there again although its own entry was lost.
    saved.replace(saved.find("C_Stash"), 7, "C_Trash");
    PartsOf(Hub()).save->SetString("CardCollection", Base64::Encode(saved));
    Allow("[Save] CardCollection: '[1]' could not be read");
    Cards().Initialize(WholeHub());
    EXPECT_EQ(Copies(C_TowerSTC), 5);
    for (CardID id : {C_Stash, C_Roulette, R_TowerSplash}) EXPECT_TRUE(Cards().HasCard(id)) << EnumText(id);
}

TEST_F(Collection, ALevelCostsItsRowAndStopsAtTheCap) {
    const auto card = Cards().GetCardState(C_Stash);
    // Read at level 0, because the requirement belongs to the current level and would be another
    // row after levelling.
    const CardLevelUpRequirement price = *card->GetLevelUpRequirement();
    Give(C_Stash, 500);
    // Copies alone are not enough: without crystals the level stays at 0.
    card->LevelUp();
    EXPECT_EQ(card->Level(), 0);

    GiveCrystals(900);
    card->LevelUp();
    EXPECT_EQ(Cards().GetStashLevel(), 1);
    // 501 is the starting copy plus the 500 given. If the row asked for 2 copies and 50 crystals,
    // 499 and 850 would remain.
    EXPECT_EQ(card->Available(), 501 - price.duplicatesNeeded);
    EXPECT_EQ(Crystals(), 900 - price.mediumCurrencyNeeded.ToInt());
    EXPECT_TRUE(Cards().CheckForLevelUpAvailability());

    // Sets the level directly to reach the cap without paying for the steps between.
    card->data->level = card->maxLevel;
    const int before = Crystals();
    card->LevelUp();
    EXPECT_EQ(card->Level(), card->maxLevel);
    EXPECT_EQ(Crystals(), before);
    EXPECT_FALSE(Cards().CheckForLevelUpAvailability());
}

TEST_F(Collection, ItemsArePaidAndNotKept) {
    // Gems of both kinds add up, 3 + 4 = 7, while the poison card joins the collection and takes a
    // slot even with a value of 0.
    const std::vector<DropResult> drops{{C_Gems, 3}, {R_Gems, 4}, {C_MediumCurrency, 20}, {C_TowerPoison, 0}};
    const AddCardCurrencyResult owed = Cards().AddCards(drops);
    EXPECT_EQ(owed.premiumCurrency.ToInt(), 7);
    EXPECT_EQ(owed.mediumCurrency.ToInt(), 20);
    EXPECT_FALSE(Cards().HasCard(C_Gems));
    EXPECT_TRUE(Cards().HasActiveCard(TowerType::DOT));
}

TEST_F(Collection, DrawsStepDownInRarityAndThenFallBack) {
    Cards().SetFallbackCards(C_Gems, R_Gems, C_Money);
    // The only tower card owned is a common one, so a legendary duplicate steps down to it.
    EXPECT_EQ(Cards().GetRandomCard(CardRarity::Legendary_Duplicate), C_TowerSTC);
    EXPECT_EQ(Cards().GetRandomCard(CardRarity::Legendary_New), L_TowerSTC_Multishot);
    Give(L_TowerSTC_Multishot);
    EXPECT_EQ(GetRarity(Cards().GetRandomCard(CardRarity::Legendary_New)), CardRarity::Epic);
    // With the one drawable legendary excluded, a plain Legendary request gives the fallback card
    // instead of stepping down.
    EXPECT_EQ(Cards().GetRandomCard(CardRarity::Legendary, nullptr, std::array{L_TowerSTC_Multishot}), C_Gems);

    // At its top level the card is no longer drawn, with the same result as excluding it.
    Cards().GetCard(L_TowerSTC_Multishot)->level = PartsOf(Hub()).gameSettings->maxLevelLegendaryCards;
    EXPECT_EQ(Cards().GetRandomCard(CardRarity::Legendary), C_Gems);
}

TEST_F(Collection, TheDropperCountsByTheRequestedRarity) {
    LootDropTable alwaysRare;
    alwaysRare.rare.SetPercent(100);
    alwaysRare.epic.SetPercent(0);
    const CardDropper::DropData request{CardDropper::DropData::Type::Rarity, INVALID,
                                        CardRarity::DropTable_Tower_Duplicate};
    // The table makes the request a rare one, but the only duplicate to be had is common. The
    // amount is still 5, the rare entry of {10, 5, 2, 1}, and not the 10 for commons.
    const auto drop = CardDropper::DropByRarity(Cards().Draw(), request, {10, 5, 2, 1}, alwaysRare, {});
    EXPECT_EQ(drop.dropResult.id, C_TowerSTC);
    EXPECT_EQ(drop.amount, 5);
}

TEST_F(Collection, BoonsAddUpAndStopGrowing) {
    BoonController& boons = *PartsOf(Hub()).boonController;
    Give(C_ALLY_1, 25);
    Give(C_ALLY_3);
    EXPECT_EQ(boons.GetTowerDamageMultiplier(TowerType::STC), 1);
    boons.CalculateBoons();
    // The second call must give the same totals: the boons are worked out afresh and not added to
    // the earlier result.
    boons.CalculateBoons();
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::STC), 2.03f);
    EXPECT_FLOAT_EQ(boons.GetTowerDamageMultiplier(TowerType::SLOW), 1.1f);
    EXPECT_EQ(boons.GetTowerDamageMultiplier(TowerType::AIR), 1);
}

}  // namespace game
