#include <gtest/gtest.h>

#include "game/economy/currency/WholeAmount.h"
#include "game/economy/offers/OfferState.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/economy/rewards/OfflineIncome.h"

namespace game {
namespace {

TEST(WholeAmount, SubtractionNeverLosesAUnit) {
    for (int balance = 1000; balance < 3000; balance += 7)
        for (const int price : {1, 50, 500, 1000})
            ASSERT_EQ(WholeAmount(BigValue(balance) - price), BigValue(balance - price)) << balance << " - " << price;
}

TEST(WholeAmount, DropsFractionsOnlyBelowAThousand) {
    EXPECT_EQ(WholeAmount(150.5), BigValue(150));
    EXPECT_EQ(WholeAmount(1500.5), BigValue(1500.5));
    EXPECT_EQ(WholeAmount(-0.4), BigValue(0));
}

TEST(OfflineIncome, TheRateFallsToHalfAtTheHorizon) {
    const OfflineIncome income{OfflineIncome::PerMinute(2, 1.5f, 0, 10), 0.5f, 14400};
    for (const auto& [minutes, earned] : {std::pair{-5, 0}, {0, 0}, {120, 900}, {150, 1031}, {240, 1200}, {480, 2400}})
        EXPECT_NEAR(income.Over(minutes * 60.0f).ToDouble(), earned, 0.5) << minutes;
    EXPECT_EQ(OfflineIncome::PerMinute(2, 1.5f, 2, 10), BigValue(60));
}

TEST(OfflineIncome, SurvivesEndlessInvasionsAndAMissingHorizon) {
    const BigValue perMinute = OfflineIncome::PerMinute(2, 1.5f, 300, 1);
    EXPECT_NEAR(std::log10(perMinute.ToDouble()), std::log10(2) + 300 * std::log10(1.5), 1e-3);
    EXPECT_EQ((OfflineIncome{perMinute, 0.5f, 14400}.Over(30)), BigValue(0));
    EXPECT_EQ((OfflineIncome{20, 0.5f, 0}.Over(7200)), BigValue(0));
}

TEST(BossRewards, RowsNameSpecialChestsAndGapsPayThePlainOne) {
    const AchievementSettings table{1, {{{"Silver"}, 2}, {{""}, 4}}};
    const auto chestFor = [&](int bosses) {
        const auto row = table.GetBossReward(bosses);
        return row ? row->rewardBox : "plain";
    };
    for (const auto& [bosses, chest] : {std::pair{1, ""}, {2, "Silver"}, {3, "plain"}, {4, ""}, {9, "plain"}})
        EXPECT_EQ(chestFor(bosses), chest) << bosses;
    EXPECT_FALSE(AchievementSettings{}.GetBossReward(2));
}

TEST(OfferLadder, BuyingClimbsASizeAndWaitingTriesTheOtherVariant) {
    using enum IAP_OfferID;
    struct Rung {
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
        state.lastBoughtOffer = rung.active;
        EXPECT_EQ(state.DetermineNextOffer(true), rung.afterPurchase);
    }
}

}  // namespace
}  // namespace game
