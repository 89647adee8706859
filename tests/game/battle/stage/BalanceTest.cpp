/*
 * Checks the numbers behind a stage without running a battle: which kind each wave brings, prices,
 * kill money, health, experience, reward waves and the stage's small bookkeeping. Most cases build
 * a default balance or state, call one calculation and compare it with figures written out here. A
 * change to the default balance or to a rounding rule therefore shows up as a changed figure. The
 * roulette price is the one calculation examined for what it keeps between calls.
 */
#include <gmock/gmock.h>

#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveComposition.h"
#include "game/battle/stage/balance/WaveInfo.h"

namespace game {

namespace {

TEST(WaveComposition, UnlocksAndMixesKindsInAFixedOrder) {
    const std::vector<Wave> kinds{
        {0, 0, TowerType::SPLASH}, {0, 0, TowerType::SLOW}, {0, 0, TowerType::DOT}, {0, 0, TowerType::STC}};
    const StageBalance balance;
    std::string order;
    for (int wave = 1; wave <= 24; ++wave) {
        // Three waves make an invasion: waves 1 to 3 belong to invasion 0, and wave 4 begins
        // invasion 1.
        const int invasion = (wave - 1) / 3;
        order +=
            std::to_string(static_cast<int>(WaveComposition::GetWaveType(balance, kinds, invasion, wave).resistance));
        const TowerType only =
            WaveComposition::GetWaveType(balance, std::span(kinds).first(1), invasion, wave).resistance;
        // With a single kind to choose from, the first wave still has none; the kind begins at
        // wave 2.
        EXPECT_EQ(only, wave == 1 ? TowerType::NONE : TowerType::SPLASH);
    }
    // One digit per wave, the number of its TowerType. Renumbering that enum changes this string
    // just as a change to the mixing does.
    EXPECT_EQ(order, "011221223333224421412441");
}

TEST(WaveComposition, StaggersPeriodicKinds) {
    // The second number is the period. AB with 3 comes at 6 and 9; AIR with 4 is shifted off the
    // multiples of 4 and comes at 5. Four waves later, at 9, AB has the wave. DOT, with 0, has no
    // fixed wave here.
    const std::vector<Wave> kinds{{0, 0, TowerType::DOT}, {0, 3, TowerType::AB}, {0, 4, TowerType::AIR}};
    EXPECT_EQ(WaveComposition::GetFixedSpawnFor(6, kinds)->resistance, TowerType::AB);
    EXPECT_EQ(WaveComposition::GetFixedSpawnFor(5, kinds)->resistance, TowerType::AIR);
    EXPECT_EQ(WaveComposition::GetFixedSpawnFor(9, kinds)->resistance, TowerType::AB);
    EXPECT_FALSE(WaveComposition::GetFixedSpawnFor(7, kinds));
}

TEST(Balance, GrowsPricesKillMoneyAndWavesWithTheInvasion) {
    const StageBalance stage;
    std::vector<int> prices;
    for (int level = 1; level <= 7; ++level) prices.push_back(stage.GetRoulettePrice(level).ToInt());
    // The figures fit 10 * 1.25^level with the fraction dropped: level 1 is 12.5 and gives 12,
    // level 3 is 19.53 and gives 19.
    EXPECT_THAT(prices, testing::ElementsAre(12, 15, 19, 24, 30, 38, 47));

    EXPECT_EQ(stage.GetKillMoney(0, false, 1), BigValue(2));
    EXPECT_EQ(stage.GetKillMoney(1, false, 1), BigValue(6));
    EXPECT_EQ(stage.GetKillMoney(2, false, 1), BigValue(8));
    EXPECT_EQ(stage.GetKillMoney(0, true, 10), BigValue(22));

    // A wave starts at 10 creeps and gains one with every tenth invasion, up to 30. Invasion 199
    // gives 10 + 19 = 29, and 1000 would give 110 without the limit.
    for (const auto& [invasion, creeps] : {std::pair{9, 10}, {10, 11}, {199, 29}, {200, 30}, {1000, 30}})
        EXPECT_EQ(GameBalance().GetEnemyWaveCount(invasion), creeps);
}

// The price is kept between calls: whatever changes in between, it must be what a fresh working-out gives.
TEST(Balance, KeptRoulettePriceFollowsTheLevelAndTheBalance) {
    StageBalance stage;
    const auto expectFresh = [&stage](int level) {
        EXPECT_EQ(stage.GetRoulettePrice(level),
                  StageBalance::RoulettePrice(stage.exponentCostRoulette, stage.costRouletteBase, level))
            << level << " at " << stage.exponentCostRoulette << " from " << stage.costRouletteBase;
    };
    // Repeats level 3 at once, then moves up, down and far away before coming back, so a price
    // kept for another level would be noticed.
    for (const int level : {3, 3, 4, 1, 400, 3}) expectFresh(level);
    // The level stays at 3 while the exponent and then the base change, so a price remembered by
    // level alone would be stale.
    stage.exponentCostRoulette = 1.5f;
    expectFresh(3);
    stage.costRouletteBase = 7;
    expectFresh(3);
    // 7 * 1.5^3 is 23.625, and the price drops the fraction.
    EXPECT_EQ(stage.GetRoulettePrice(3), BigValue(23));
    // A copy goes on answering from its own base of 7 after the original has moved to 10.
    const StageBalance copy = stage;
    stage.costRouletteBase = 10;
    EXPECT_EQ(copy.GetRoulettePrice(3), BigValue(23));
    expectFresh(3);
}

TEST(Balance, KillMoneyKeepsGrowingPastTheRangeOfAFloat) {
    // A float ends near 3.4e38: 1.5^218 is about 2.4e38 and still fits, but 1.5^219 does not.
    // These invasions step across that point, and 5000 lies far beyond it.
    for (const int invasion : {216, 217, 218, 5000}) {
        const BigValue growth =
            StageBalance().GetKillMoney(invasion + 1, false, 1) / StageBalance().GetKillMoney(invasion, false, 1);
        EXPECT_NEAR(growth.ToDouble(), 1.5, 1e-4) << invasion;
    }
}

TEST(Balance, CompoundsTheMinimumHealth) {
    StageBalance stage;
    // Invasion 0 has a figure of its own. From invasion 1 the factor itself grows by 0.75 a step:
    // 26.25 * 2.5 = 65.625, then * 3.25 * 4 = 853.125, then * 4.75 = 4052.34375.
    for (const auto& [invasion, health] : {std::pair{0, 12.0}, {1, 26.25}, {2, 65.625}, {4, 853.125}, {5, 4052.34375}})
        EXPECT_NEAR(stage.GetInvasionMinimumHealth(invasion).ToDouble(), health, 1e-6);
    // Three added zeroes multiply by 1000. Invasion 0 and the later ones have separate settings,
    // so both are set.
    stage.lifeFirstRoundAddZeroes = stage.lifeAddZeroes = 3;
    EXPECT_NEAR(stage.GetInvasionMinimumHealth(0).ToDouble(), 12000, 1e-6);
    EXPECT_NEAR(stage.GetInvasionMinimumHealth(2).ToDouble(), 65625, 1e-6);
}

TEST(WaveRewards, CyclesThroughGapsAndRewards) {
    WaveRewardPattern pattern;
    EXPECT_EQ(WaveRewards::GetRewardWave(pattern, 30, 0), WaveRewards::kNoWave);
    EXPECT_FALSE(WaveRewards::GetWaveReward(pattern, 30, WaveRewards::kNoWave));

    // From wave 30 the gaps of 5 and 10 take turns, which puts rewards at 35, 45 and 50. Wave 40
    // falls inside a gap and has none.
    pattern.wavePattern = {5, 10};
    pattern.rewardPattern.resize(2);
    EXPECT_EQ(WaveRewards::GetWaveReward(pattern, 30, 45), &pattern.rewardPattern[0]);
    EXPECT_EQ(WaveRewards::GetWaveReward(pattern, 30, 50), &pattern.rewardPattern[1]);
    EXPECT_FALSE(WaveRewards::GetWaveReward(pattern, 30, 40));
    EXPECT_EQ(WaveRewards::GetRewardWave(pattern, 30, 36), 45);
    EXPECT_EQ(WaveRewards::GetPreviousRewardWave(pattern, 30, 45), 35);
    // The starting wave has no reward wave before it, and the answer is then 0.
    EXPECT_EQ(WaveRewards::GetPreviousRewardWave(pattern, 30, 30), 0);

    EXPECT_EQ(WaveRewards().GetUnlock(1, 3), UnlockType::LOCATION);
    EXPECT_EQ(WaveRewards().GetUnlock(1, 2), UnlockType::NONE);
    EXPECT_EQ(WaveRewards().GetUnlock(2, 1), UnlockType::NONE);
}

TEST(StageState, PaysAllOrNothingUnlessCrowdFunding) {
    struct Case {
        double money, price;
        bool crowdFunding, paid;
        double moneyLeft, owed;
    };
    for (const Case& test : {Case{12, 12, false, true, 0, 0},
                             {5, 12, false, false, 5, 12},
                             {5, 12, true, false, 0, 7},
                             {12.5, 2, false, true, 10, 0}}) {
        StageState state;
        state.money = test.money;
        BigValue amount = test.price;
        // SpendMoney changes the amount it is given into what is still owed. With 5 in hand and a
        // price of 12, crowd funding takes the 5, leaves 7 owing and still returns false; without
        // it nothing is taken.
        EXPECT_EQ(state.SpendMoney(amount, test.crowdFunding), test.paid);
        EXPECT_EQ(state.money.ToDouble(), test.moneyLeft);
        EXPECT_EQ(amount.ToDouble(), test.owed);
    }
    EXPECT_FALSE(StageState().EarnMoney(-3));
}

TEST(StageState, LeavesWholeHoursInTheStoredTime) {
    StageState state;
    // 3725 s is one hour, 2 minutes and 5 seconds. The 2 minutes move to the round, and 3605 s,
    // the hour and the odd seconds, stay stored.
    state.timeSpentStored = 3725;
    state.HandleWaveMinutes();
    EXPECT_EQ(state.minutesSpentRound, 2);
    EXPECT_EQ(state.timeSpentStored, 3605);
}

TEST(StageScript, ReadsItsNumberFromItsName) {
    // A name without an underscore gives -1, while an empty name, or one with nothing after the
    // underscore, gives 0.
    for (const auto& [name, number] :
         {std::pair{"Stage_1", 1}, {"EventStage_12", 12}, {"Stage", -1}, {"", 0}, {"Stage_", 0}})
        EXPECT_EQ(StageScript::GetStageNumber(name), number) << name;
}

TEST(Balance, ExperienceGrowsByPowersAndThenEvenly) {
    GameBalance balance;
    balance.experienceFlatAfter = 2;
    EXPECT_NEAR(balance.GetTotalExperienceNeeded(2).ToDouble(), 20 + 55 + 81.25, 1e-6);
    // Up to level 2 the steps of 20, 55 and 81.25 add up to 156.25. Levels 3 and 4 then cost the
    // same 50 * 7 = 350 each.
    EXPECT_NEAR(balance.GetTotalExperienceNeeded(4).ToDouble(), 156.25 + 2 * 50 * 7, 1e-6);
}

}  // namespace

}  // namespace game
