/*
 * Works through the numbers behind tower combat with results computed by hand: damage by level,
 * damage per second, target choice, sale price and launch velocity. The tests build plain objects,
 * change a field and ask again, so the order of the assignments within a test matters.
 */
#include <gtest/gtest.h>

#include "game/battle/towers/bullets/Trajectory.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "game/battle/towers/stats/TowerCardState.h"

namespace game {
namespace {

using Formula = DamageStatistic::DamageCalculationType;

TEST(DamageStatistic, FollowsItsFormula) {
    // Level 2 gives 10 * 1.1 * 1.1 = 12.1.
    DamageStatistic damage{Formula::Exponential, {4, 24}, 10, 1.1f, 3, 1.5f};
    EXPECT_FLOAT_EQ(damage.GetDamage(2, 10), 12.1f);

    damage.damageType = Formula::Multiplied;
    // Level 0 pays the bare base of 3; the others follow 3 * 1.5 * level, so 9 at level 2 and 45
    // at level 10.
    EXPECT_FLOAT_EQ(damage.GetDamage(0, 10), 3);
    EXPECT_FLOAT_EQ(damage.GetDamage(2, 10), 9);
    EXPECT_FLOAT_EQ(damage.GetMaxDamage(10), 45);

    damage.damageType = Formula::Legacy;
    // Halfway from 4 to 24 is 14; a level past the maximum stays at 24.
    EXPECT_FLOAT_EQ(damage.GetDamage(5, 10), 14);
    EXPECT_FLOAT_EQ(damage.GetDamage(15, 10), 24);

    damage.damageType = static_cast<Formula>(7);
    EXPECT_THROW(damage.GetDamage(1, 10), std::logic_error);
}

TEST(TowerCardState, DamagePerSecondRoundsUpTwiceAndNeverOverflows) {
    const auto setup = std::make_shared<TowerSetup>();
    const TowerCardState card(TowerType::STC, nullptr, setup, 10);
    setup->stats.damage.exponentialDamageBase = 10.2f;
    EXPECT_EQ(card.DPS(), BigValue(0));

    setup->stats.speed = {2, 2};
    // 10.2 rounds up to 11, and 11 / 2 = 5.5 rounds up to 6.
    EXPECT_EQ(card.DPS(), BigValue(6));
    setup->stats.damage.exponentialDamageBase = 1e12f;
    EXPECT_NEAR(card.DPS().ToDouble(), 5e11, 1e6);
}

TEST(TowerSetup, OnlyShootsAtFlyersWhenItListsThem) {
    using enum TowerType;
    struct Case {
        std::vector<TowerType> targets;
        bool plain, armoured, flying;
    };
    // An empty list means all but flyers, while NONE in a list covers the ground targets.
    for (const Case& each : {Case{{}, true, true, false},
                             {{AIR}, false, false, true},
                             {{AIR, NONE}, true, true, true},
                             {{AB}, false, true, false}}) {
        TowerSetup setup;
        setup.targets = each.targets;
        EXPECT_EQ(setup.AllowedToTarget(NONE), each.plain);
        EXPECT_EQ(setup.AllowedToTarget(AB), each.armoured);
        EXPECT_EQ(setup.AllowedToTarget(AIR), each.flying);
    }
}

TEST(SalePrice, RoundsHalvesToEvenAndKeepsGrowingPast32Bits) {
    // The exact halves 0.5, 12.5 and 13.5 go to the even neighbour.
    EXPECT_EQ(TrashScript::SalePrice(1, 0.5f), BigValue(0));
    EXPECT_EQ(TrashScript::SalePrice(25, 0.5f), BigValue(12));
    EXPECT_EQ(TrashScript::SalePrice(27, 0.5f), BigValue(14));
    EXPECT_NEAR(TrashScript::SalePrice(2.1e9, 1).ToDouble(), 2.1e9, 200);
    EXPECT_NEAR(TrashScript::SalePrice(8e15, 0.5f).ToDouble(), 4e15, 1e3);
}

TEST(Trajectory, ReachesItsTarget) {
    const Vec3 start(0), target(10, 0, 0), gravity(0, -10, 0);
    const auto expectVelocity = [](Vec3 velocity, float x, float y) {
        EXPECT_LT(glm::distance(velocity, Vec3(x, y, 0)), 0.01f);
    };
    expectVelocity(Trajectory::HitTargetAtTime(start, target, gravity, 1), 10, 5);
    expectVelocity(Trajectory::HitTargetByAngle(start, target, gravity, 45), 7.07f, 7.07f);
    // At 45 degrees the line of fire is only 10 high at the target's distance, below its 20, so
    // the answer is a zero velocity.
    expectVelocity(Trajectory::HitTargetByAngle(start, {10, 20, 0}, gravity, 45), 0, 0);
    expectVelocity(Trajectory::HitTargetBySpeedMin(start, target, gravity, std::sqrt(125.0f)), 10, 5);
    expectVelocity(Trajectory::HitTargetBySpeedMax(start, target, gravity, std::sqrt(125.0f)), 5, 10);
    // Speed 5 carries at most 25 / 10 = 2.5, so the shot falls short at 45 degrees.
    expectVelocity(Trajectory::HitTargetBySpeedMin(start, target, gravity, 5), 3.54f, 3.54f);
}

}  // namespace
}  // namespace game
