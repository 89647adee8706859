/*
 * Checks the economy's arithmetic and decision tables on plain values, without a hub or a running
 * game. OfflineIncome turns seconds away into money, and OfflineEarningsOnReturn adds the shortest
 * absence, the money boost, waiting earnings and the cap on top of it. The rest covers rounding to
 * whole amounts, the lookup of boss chests and the choice of the next offer.
 */
#include <gtest/gtest.h>

#include "game/economy/currency/WholeAmount.h"
#include "game/economy/offers/OfferState.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/economy/rewards/OfflineIncome.h"

namespace game {
namespace {

// Were a difference to come out a hair below the whole number, dropping its fraction would cost a
// unit: 1000 - 1 would give 998. The balances and prices put results on both sides of 1000, where
// the rounding changes.
TEST(WholeAmount, SubtractionNeverLosesAUnit) {
    for (int balance = 1000; balance < 3000; balance += 7)
        for (const int price : {1, 50, 500, 1000})
            ASSERT_EQ(WholeAmount(BigValue(balance) - price), BigValue(balance - price)) << balance << " - " << price;
}

TEST(WholeAmount, DropsFractionsOnlyBelowAThousand) {
    EXPECT_EQ(WholeAmount(150.5), BigValue(150));
    EXPECT_EQ(WholeAmount(1500.5), BigValue(1500.5));
    // The fraction is cut towards zero, so -0.4 gives 0 and not -1.
    EXPECT_EQ(WholeAmount(-0.4), BigValue(0));
}

TEST(OfflineIncome, TheRateFallsToHalfAtTheHorizon) {
    const OfflineIncome income{OfflineIncome::PerMinute(2, 1.5f, 0, 10), 0.5f, 14400};
    // The income is 20 a minute, paid at 10 for the shortest times and falling evenly to 5 at the
    // horizon of 240 minutes. The lower rate holds for the whole absence: 120 x 7.5 = 900, 150 x
    // 6.875 = 1031.25, and 480 x 5 = 2400 beyond the horizon. Negative time earns 0.
    for (const auto& [minutes, earned] : {std::pair{-5, 0}, {0, 0}, {120, 900}, {150, 1031}, {240, 1200}, {480, 2400}})
        EXPECT_NEAR(income.Over(minutes * 60.0f).ToDouble(), earned, 0.5) << minutes;
    // Growth over two steps is 1.5 x 1.5 = 2.25. The 60 is 2 x 3 x 10, so the factor counts as 3;
    // unrounded it would give 45.
    EXPECT_EQ(OfflineIncome::PerMinute(2, 1.5f, 2, 10), BigValue(60));
}

TEST(OfflineIncome, SurvivesEndlessInvasionsAndAMissingHorizon) {
    const BigValue perMinute = OfflineIncome::PerMinute(2, 1.5f, 300, 1);
    // The value is near 10 to the power 53, beyond the range of a float, so logarithms are
    // compared instead of the amounts.
    EXPECT_NEAR(std::log10(perMinute.ToDouble()), std::log10(2) + 300 * std::log10(1.5), 1e-3);
    // Half a minute pays nothing even at this enormous rate.
    EXPECT_EQ((OfflineIncome{perMinute, 0.5f, 14400}.Over(30)), BigValue(0));
    // A horizon of 0 cannot be divided by and gives no income.
    EXPECT_EQ((OfflineIncome{20, 0.5f, 0}.Over(7200)), BigValue(0));
}

TEST(OfflineIncome, BoostsMultiplyWhatIsEarnedAway) {
    for (const auto& [tower, money, expected] :
         {std::tuple{false, false, 1.0f}, {true, false, 2.0f}, {false, true, 3.0f}, {true, true, 6.0f}})
        EXPECT_EQ(OfflineIncome::BoostMultiplier(tower, money, 3), expected) << tower << money;
}

TEST(OfflineReturn, ShortAbsencesEarnNothingAndBoostedTimeCountsTwice) {
    const OfflineIncome income{60, 1, 36000};
    const auto over = [&](int seconds) { return std::optional(income.Over(static_cast<float>(seconds))); };
    struct Case {
        const char* what;
        float away;
        float boostLeft;
        std::optional<BigValue> pending;
        // No value means there is nothing to pay, which differs from earnings of 0.
        std::optional<BigValue> expected;
    };
    // A boost adds the boosted part of the absence once more: 3600 + 1200 = 4800, and never more
    // than the absence itself, 3600 + 3600 = 7200. The minimum of 1800 looks at the real absence,
    // so 1000 boosted seconds stay too short, but earnings already waiting lift that minimum. The
    // cap also cuts waiting earnings.
    const Case cases[] = {
        {"too short", 1799, -1, std::nullopt, std::nullopt},
        {"too short, but earnings wait", 600, -1, BigValue(50), BigValue(50) + income.Over(600)},
        {"long enough", 1800, -1, std::nullopt, over(1800)},
        {"a boost that ran out as the player left", 3600, 0, std::nullopt, over(3600)},
        {"a boost that covered part of the time", 3600, 1200, std::nullopt, over(4800)},
        {"a boost longer than the absence", 3600, 90000, std::nullopt, over(7200)},
        {"a boost does not lengthen a short absence", 1000, 1000, std::nullopt, std::nullopt},
        {"away so long that the cap holds", 36000 * 40, -1, std::nullopt, BigValue(100000)},
        {"waiting earnings above the cap", 1800, -1, BigValue(200000), BigValue(100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OfflineReturn away{.income = income,
                                 .secondsAway = c.away,
                                 .secondsMinimum = 1800,
                                 .moneyBoostLeft = c.boostLeft,
                                 .pending = c.pending,
                                 .cap = 100000};
        EXPECT_EQ(OfflineEarningsOnReturn(away), c.expected);
    }
    EXPECT_LT(income.Over(36000 * 40), BigValue(1e9)) << "the cap case must not be met by accident";
}

TEST(BossRewards, RowsNameSpecialLootboxesAndGapsPayThePlainOne) {
    const AchievementSettings table{1, {{{"Silver"}, 2}, {{""}, 4}}};
    // A count without a row returns no value, spelled plain here; 3 and 9 are such gaps.
    const auto lootboxFor = [&](int bosses) {
        const auto row = table.GetBossReward(bosses);
        return row ? row->rewardBox : "plain";
    };
    for (const auto& [bosses, lootbox] : {std::pair{1, ""}, {2, "Silver"}, {3, "plain"}, {4, ""}, {9, "plain"}})
        EXPECT_EQ(lootboxFor(bosses), lootbox) << bosses;
    EXPECT_FALSE(AchievementSettings{}.GetBossReward(2));
}

TEST(OfferLadder, BuyingClimbsASizeAndWaitingTriesTheOtherVariant) {
    using enum IAP_OfferID;
    struct Rung {
        // The last column is the answer to DetermineNextOffer(false), which does not climb: SmallB
        // has no further variant and gives None, where true moves on to MediumA.
        IAP_OfferID active, afterPurchase, afterTimeOut, sameSize;
    };
    for (const Rung& rung : {Rung{SmallA, MediumA, SmallB, SmallB},
                             {SmallB, MediumA, MediumA, None},
                             {LargeB, HugeA, HugeA, None},
                             {HugeA, Completed, HugeB, HugeB},
                             {HugeB, Completed, None, None},
                             {Completed, None, None, None},
                             {StarterPack, SmallA, SmallA, SmallA},
                             {Event_AutoSpawn, None, None, None}}) {
        SCOPED_TRACE(EnumName(rung.active));
        OfferState state;
        state.SetActiveOffer(rung.active);
        EXPECT_EQ(state.DetermineNextOffer(true), rung.afterTimeOut);
        EXPECT_EQ(state.DetermineNextOffer(false), rung.sameSize);
        // Set only after the two calls above, because a remembered purchase changes the answer:
        // SmallA then leads to MediumA instead of SmallB.
        state.lastBoughtOffer = rung.active;
        EXPECT_EQ(state.DetermineNextOffer(true), rung.afterPurchase);
    }
}

}  // namespace
}  // namespace game
