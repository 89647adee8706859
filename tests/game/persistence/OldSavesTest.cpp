/*
 * Checks what the game does at launch with saves from before version 1.12.0 and with records it
 * owes the player something for. Most tests edit stored records inside RelaunchWith, so that the
 * next launch meets them as an old save, and then look at the stored records or the running hub.
 * One test calls the upgrade directly on the running game instead. Payments are checked for being
 * made once, across a kill or a second launch. The last test needs no game and covers the interest
 * formulas.
 */
#include "game/base/identity/CardIDFwd.h"
#include "game/base/settings/PremiumShopData.h"
#include "game/battle/stage/StageController.h"
#include "game/core/HubFixture.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/offers/OfferState.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameSettings.h"
#include "game/persistence/OldSaveGameUpgrade.h"
#include "game/persistence/reimbursement/ReimbursementController.h"
#include "game/world/map/BaseIsland.h"
#include "support/SkipTutorial.h"

namespace game {
namespace {

using testing::HasSubstr;
using OldSaves = HubFixture;

TEST_F(OldSaves, OnlyVersionsBeforeOneTwelveAreUpgraded) {
    const DateTime started = PartsOf(Hub()).clock.Now().AddHours(-1);
    for (const auto& [version, upgraded] : {std::pair{"1.12.0", false}, {"2.0.0", false}, {"1.11.4", true}}) {
        RelaunchWith([&, version = version] {
            Prefs().SetString("LatestAppVersion", version);
            Edit<StageState>("Stage_2", [](auto& state) { state.money = 77, state.dynamicHealth.minimumHealth = 500; });
            Edit<PremiumCurrencyState>("PremiumCurrency",
                                       [&](auto& state) { state.starterPackOfferStarted = started; });
        });
        const StageState stage = *SaveGame().GetObject<StageState>("Stage_2");
        // The upgrade resets the minimum health to 0, while a save from 1.12.0 on keeps its 500.
        // The money of 77 has to survive in both cases.
        EXPECT_EQ(stage.dynamicHealth.minimumHealth == 0, upgraded) << version;
        EXPECT_EQ(stage.money, BigValue(77));
        // The upgrade must not create records for stages the player has none for.
        EXPECT_FALSE(SaveGame().HasKey("Stage_3"));
        // Without an upgrade there may be no offer record, and a default one then stands in for
        // the comparison.
        const OfferState offer = SaveGame().GetObject<OfferState>("OfferState").value_or(OfferState{});
        EXPECT_EQ(offer.eventOffer == IAP_OfferID::StarterPack && offer.offerStarted == started, upgraded) << version;
    }
}

TEST_F(OldSaves, TheUpgradeLeavesARunningOfferAlone) {
    Edit<PremiumCurrencyState>("PremiumCurrency",
                               [](auto& state) { state.starterPackOfferStarted = PartsOf(Hub()).clock.Now(); });
    Edit<OfferState>("OfferState", [](auto& state) { state.currentOffer = IAP_OfferID::MediumA; });
    // Comparing the stored text, not single fields, shows that nothing in the record was
    // rewritten.
    const std::string before = SaveGame().GetString("OfferState");
    OldSaveGameUpgrade::Upgrade_1_12_0(*PartsOf(Hub()).stageController, SaveGame());
    EXPECT_EQ(SaveGame().GetString("OfferState"), before);

    Allow("[Save Upgrade] issue with loading StarterPack");
    // With the currency record gone the upgrade has no starter pack time to read. It has to log
    // that and return.
    SaveGame().DeleteKey("PremiumCurrency");
    OldSaveGameUpgrade::Upgrade_1_12_0(*PartsOf(Hub()).stageController, SaveGame());
    EXPECT_TRUE(simulation.LogHolds("issue with loading StarterPack"));
}

TEST_F(OldSaves, AFarTravelledPlayerGetsTheSecondIslandsLootboxOnceEvenIfKilledAtOnce) {
    RelaunchWith([] {
        // A launch that finds this key would take the lootbox as already given.
        SaveGame().DeleteKey("ReimbursementIsland2");
        for (int island = 1; island <= 6; ++island) {
            Edit<StageState>(fmt::format("Stage_{}", island), [](auto&) {});
            Edit<BaseIsland::IslandState>(fmt::format("Island_{}", island), [](auto& state) {
                state.isAvailable = state.isUnlocked = state.isVisited = true;
            });
        }
    });
    Prefs().Save();
    Frame();
    // The kill comes one frame after the launch. Had the box been saved without the note that it
    // was given, or the other way round, the next launch would count two boxes or none.
    KillAndRelaunch();
    EXPECT_EQ(Player().LootboxQueueCount(), 1);
    EXPECT_THAT(Saved("PlayerState"), HasSubstr("Island2Recover"));
}

TEST_F(OldSaves, RetiredUpgradesAndLostTowersArePaidBackOnce) {
    SkipTutorial(simulation);
    RelaunchWith([] {
        SaveGame().DeleteKey("PremiumCurrency");
        SaveGame().SetObject("premium_levels_", PremiumShopLevels{.currencySoft = 3});
        SaveGame().SetObject("Reimbursement", ReimbursmentState{true});
    });
    // Read after the relaunch but before "Collect" is tapped, so the balance does not yet include
    // the payment.
    const BigValue gems = PartsOf(Hub()).premium->Balance();
    const BigValue refund = PartsOf(Hub()).economy->GetRoulettePrice() * 250;
    Play("expect \"We owe you!\" 10\nwait 0.5\ntap \"Collect\"\nwait 1");
    EXPECT_EQ(PartsOf(Hub()).premium->Balance(), gems + 10 + 15 + 15);
    // A lower bound, since the stage can earn money of its own while the script waits.
    EXPECT_GE(PartsOf(Hub()).stageActive->Money(), refund);

    Relaunch();
    Play("wait 6\nexpect-no \"We owe you!\"");
    // The 40 gems are the 10 + 15 + 15 from above: the second launch added nothing.
    EXPECT_EQ(PartsOf(Hub()).premium->Balance(), gems + 40);
}

TEST(UpgradeCurves, CompoundInterest) {
    AdvCompoundInterestData curve;
    curve.base = 10;
    curve.timesPerThing = 2;
    curve.interestFloor = 1.5;
    // The member and the static function have to agree on 160, which is 10 times 2 to the power of
    // 4.
    EXPECT_EQ(curve.Calculate(2), 160);
    EXPECT_EQ(CompoundInterest::Calculate(10, 1, 2, 2, 1.5), 160);
    // 10 * 1.15 * 1.15 is 13.225, of which the whole part remains.
    EXPECT_EQ(CompoundInterest::CalculateWhole(10, 0.15, 2), 13u);
    // Doubling 10 a hundred times exceeds 64 bits, and the result stops at the largest value
    // instead of wrapping round.
    EXPECT_EQ(CompoundInterest::CalculateWhole(10, 1, 100), UINT64_MAX);
}

}  // namespace
}  // namespace game
