/*
 * Plays short fights in a running level and judges them mostly by the life creeps lose. A test
 * places creeps, then either fires one shot straight into a bullet pool or lets a spawned tower
 * find its own targets. Simulated time has to pass before a result is read, because bullets,
 * poison ticks and target locks need frames to take effect. Setups are changed on a copy of a card
 * before the tower or shot that uses it is made.
 */
#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "game/base/identity/CardID.h"
#include "game/battle/towers/TowerGun.h"
#include "game/battle/towers/attachers/AttacherManager.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/hub/EveryHubPart.h"
#include "support/Allocations.h"
#include "support/TowerTest.h"

namespace game {
namespace {

using enum CardID;

// Shoot skips towers and targeting, so a test built on it sees the bullet and its effects alone.
// Place brings in the tower with its interval, range and target slots.
class Combat : public TowerTest {
protected:
    // One shot of 100 from the card's pool, with a poison of 30 in three ticks a second apart.
    static void Shoot(CardID id, CreepScript& at, float splash = 0, int bounce = 0, float stun = 0) {
        const auto card = CopyOf(id);
        const Shot shot{card->towerSetup, 1, 100, {30, 1, 3, splash, stun, 0.4f}, bounce, 1};
        // The card's type and attack together choose the pool. The shot starts 3 units from the
        // creep, so it has a flight during which a test can kill the target or open a box.
        Level()
            .bullets->GetBulletController(card->towerType, card->attackType)
            ->Fire(shot, at.Position() - Vec2(0, 3), 1, at);
    }

    template <class T>
    static Ref<T> Template(const std::string& yaml) {
        // The text can extend a shipped template and override single fields, so a test states just
        // what differs from the content.
        return Engine::Current().GetContent().BuildFromText(yaml).GetComponent<T>();
    }

    static int BulletsInFlight() {
        // Bullets that are switched off may still be found, so only those active themselves count
        // as flying.
        return static_cast<int>(
            algo::CountIf(FindAll<BulletScript>(), [](const BulletScript* bullet) { return bullet->IsActiveSelf(); }));
    }

    static TowerBase& Place(const std::shared_ptr<TowerCardState>& card, int level = 1) {
        // The spot is the same at each call, so a test that places several towers in turn has to
        // despawn one before the next.
        return *Level().towers->Spawn(Spot("TowerLocation2"), card, level, 0, true);
    }
};

TEST_F(Combat, ATowerFiresAtItsIntervalForItsLevelsDamage) {
    const auto card = CopyOf(C_TowerSTC);
    card->towerSetup->stats.damage.damageBase = 10;
    card->towerSetup->stats.speed = {10, 10};
    const CreepScript& creep = Creep(6);
    Place(card, 2);

    Wait(3.5);
    // Three shots fit into 3.5 seconds. At level 2 each deals 10 * 2.1 * 2.1 = 44.1, which makes
    // 132.3 in all.
    EXPECT_NEAR(Lost(creep), 3 * 10 * 2.1 * 2.1, 0.01);
}

TEST_F(Combat, AStashedTowerHoldsItsFire) {
    const auto card = CopyOf(C_TowerSTC);
    // With a range of 50 the creep is within reach, so a loss of 0 comes from the stash and not
    // from the distance.
    card->towerSetup->stats.range = {50, 50};
    const CreepScript& creep = Creep(6);
    Level().towers->Spawn(Spot("Stash2"), card, 1, 0, true);
    Wait(2);
    EXPECT_EQ(Lost(creep), 0);
}

TEST_F(Combat, EachTargetingOrderPicksItsCreep) {
    const CreepScript& last = Creep(4);
    CreepScript& weakest = Creep(5);
    const CreepScript& resistant = Creep(6, TowerType::DOT);
    const CreepScript& first = Creep(7);
    // This creep is farther along than the one at 7, yet no order is expected to pick it: the STC
    // tower has to pass over AIR even for AttackFirst.
    Creep(8, TowerType::AIR);
    // Half its life gone makes this creep the weakest, while its place between the others keeps it
    // from being first or last.
    weakest.Damage(kLife / 2, TowerType::STC);

    using enum TargetingType;
    for (const auto& [order, expected] :
         std::vector<std::pair<TargetingType, const CreepScript*>>{{AttackFirst, &first},
                                                                   {AttackLast, &last},
                                                                   {AttackWeakest, &weakest},
                                                                   {TargetsAsPriority, &resistant},
                                                                   {None, nullptr}}) {
        const auto card = CopyOf(C_TowerSTC);
        card->towerSetup->targetingBehaviour = order;
        card->towerSetup->targets = {TowerType::NONE};
        TowerBase& tower = Place(card);
        Wait(0.2);
        // Reading the front needs at least one slot even when nothing is locked: for None the slot
        // exists and holds null.
        EXPECT_EQ(tower.TargetsLockedOn().front().Get(), expected) << EnumName(order);
        // Frees the spot for the tower of the next order.
        tower.Despawn();
    }
}

// A refill by an order and a test of the caller's: the creeps in range that pass, lowest first, as many as asked, and
// the slots behind them empty.
TEST_F(Combat, ARefillLocksWhatPassesItsTestInItsOrderAndNoMore) {
    const auto card = CopyOf(C_TowerSTC);
    card->towerSetup->targetingBehaviour = TargetingType::None;
    card->towerSetup->stats.range = {50, 50};
    CreepScript *near = &Creep(4), *middle = &Creep(5), *far = &Creep(6), *dead = &Creep(7);
    // Twice its life surely kills it. It is still handed to the gun below, to show that a refill
    // passes over the dead.
    dead->Damage(2 * kLife, TowerType::STC);
    TowerGun gun;
    gun.SetSlots(3);
    for (CreepScript* creep : {near, middle, far, dead}) gun.AddTarget(creep);
    const Vec2 from = Spot("TowerLocation2").Position();
    // Without a targeting of its own the card only sets the range.
    gun.UpdateTargetsLockedOn(from, *card);
    ASSERT_FALSE(gun.HasTarget());

    // The lowest value wins, so the negated distance puts the creep that has come farthest first.
    const auto farthestFirst = [](const CreepScript& creep) { return -creep.state.totalDistanceTraveled(); };
    // The test rejects far, which would otherwise lead. That leaves middle before near, and as two
    // were asked for, the third slot stays null.
    gun.SmartTargeting(2, from, farthestFirst, [far](const CreepScript& creep) { return &creep != far; });
    EXPECT_THAT(gun.TargetsLockedOn(), testing::ElementsAre(middle, near, nullptr));
    // A slot already held stays first; a refill of none changes nothing.
    gun.SmartTargeting(0, from, farthestFirst, {});
    // The count means additional targets: two slots are held and one more is filled. An empty test
    // lets far pass, and it goes behind the held ones although the order would put it first.
    gun.SmartTargeting(1, from, farthestFirst, {});
    EXPECT_THAT(gun.TargetsLockedOn(), testing::ElementsAre(middle, near, far));
}

TEST_F(Combat, ADeadTargetsSlotIsRefilled) {
    const auto card = CopyOf(C_TowerSTC);
    card->towerSetup->stats.targetCount = 2;
    const CreepScript *third = &Creep(5), *second = &Creep(6);
    CreepScript& first = Creep(7);
    const TowerBase& tower = Place(card);
    Wait(0.2);
    first.Damage(2 * kLife, TowerType::STC);
    Frame();
    // The slots held the creeps at 7 and 6. When the first dies, the second moves up to slot 0 and
    // the creep at 5 fills slot 1, all within one frame.
    EXPECT_EQ(tower.TargetsLockedOn()[0].Get(), second);
    EXPECT_EQ(tower.TargetsLockedOn()[1].Get(), third);
}

TEST_F(Combat, ArmourStopsASlowUnlessTheShotPiercesIt) {
    CreepScript& armoured = Creep(5, TowerType::AB);
    Shoot(C_TowerFreeze, armoured);
    Wait(0.3);
    EXPECT_FALSE(armoured.IsSlowed());
    // Kept so that the second shot can be measured alone. The armour also dulls the damage of a
    // shot that doesn't pierce it, not just its slow.
    const double dulled = Lost(armoured);
    EXPECT_LT(dulled, 100);

    Shoot(C_TowerArmorBreaking, armoured);
    Wait(0.3);
    EXPECT_TRUE(armoured.IsSlowed());
    EXPECT_NEAR(Lost(armoured) - dulled, 100, 0.01);
}

TEST_F(Combat, AStunHoldsItsCreepForItsTimeButNotThroughArmour) {
    CreepScript &plain = Creep(3), &armoured = Creep(4, TowerType::AB);
    // Hold(0) leaves the creeps free to walk. Without that the last check, that the creep moves on
    // after its stun, could not pass.
    plain.Hold(0);
    armoured.Hold(0);
    for (CreepScript* creep : {&plain, &armoured}) Shoot(C_TowerFreeze, *creep, 0, 0, 1);
    Wait(0.3);
    EXPECT_TRUE(plain.IsStunned());
    EXPECT_FALSE(armoured.IsStunned());
    // Taken once the stun has set in. The stun lasts 1 second: 0.4 seconds later the creep must
    // stand at the same place, and after another second it must have moved.
    const float held = plain.state.distanceTraveled;
    Wait(0.4);
    EXPECT_EQ(plain.state.distanceTraveled, held);
    Wait(1);
    EXPECT_FALSE(plain.IsStunned());
    EXPECT_GT(plain.state.distanceTraveled, held);
}

TEST_F(Combat, SplashHitsWhatIsInItsCircle) {
    CreepScript &target = Creep(3), &near = Creep(4), &far = Creep(8);
    Shoot(C_TowerSplash, target, 1.5f);
    Wait(0.5);
    EXPECT_NEAR(Lost(target), 100, 0.01);
    // The neighbour at 4 is inside the radius of 1.5 around 3 and takes the full 100, with nothing
    // taken off for its distance from the centre. The creep at 8 is well outside.
    EXPECT_NEAR(Lost(near), 100, 0.01);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Combat, AShotAtADeadCreepIsSpentButAShellBurstsWhereItStood) {
    CreepScript &target = Creep(3), &near = Creep(4);
    Shoot(C_TowerSTC, target);
    Shoot(L_TowerSplash_Mortar, target, 1.5f);
    // Both shots are still in flight when their target dies, so each has to cope with losing it.
    target.Damage(2 * kLife, TowerType::STC);
    Wait(0.06);
    // The new creep may get the dead one's object back from the pool. A bullet that went on
    // following that object would now hit a creep it was never fired at.
    const CreepScript& reused = Creep(8);
    Wait(1);
    EXPECT_NEAR(Lost(near), 100, 0.01);
    EXPECT_EQ(Lost(reused), 0);
    EXPECT_EQ(BulletsInFlight(), 0);
}

TEST_F(Combat, OnHoldAShellWaitsOnlyWhileItHasATarget) {
    CreepScript &target = Creep(3), &near = Creep(4);
    Shoot(L_TowerSplash_Mortar, target, 1.5f);
    // The box stays open until the end of the test, so the shell's landing further down also
    // happens on hold.
    PartsOf(Hub()).run.OpenInfoBox();
    Wait(1);
    EXPECT_EQ(Lost(near), 0) << "held with its target";
    target.Damage(2 * kLife, TowerType::STC);
    Wait(1);
    EXPECT_NEAR(Lost(near), 100, 0.01) << "landed where the target was last seen";
    EXPECT_EQ(BulletsInFlight(), 0);
    PartsOf(Hub()).run.CloseInfoBox();
}

TEST_F(Combat, RicochetsAndLightningHitAsManyAsTheirBounceSays) {
    struct Case {
        CardID card;
        int bounce, hits;
    };
    // Four creeps, fewer than the 6 hits of the last case, so lightning has to come back to creeps
    // it has already struck.
    const std::array creeps{&Creep(2), &Creep(4), &Creep(6), &Creep(8)};
    double before = 0;
    // The ricochet adds its bounces to the first hit: 2 bounces make 3 hits. For lightning the
    // number is the total, with at least one hit, so 0 and 1 both give 1.
    for (const Case& each : {Case{E_TowerSTC_Ricochet, 2, 3},
                             {E_TowerAntiAir, 0, 1},
                             {E_TowerAntiAir, 1, 1},
                             {E_TowerAntiAir, 3, 3},
                             {E_TowerAntiAir, 6, 6}}) {
        Shoot(each.card, *creeps[0], 0, each.bounce);
        Wait(1.5);
        double total = 0;
        for (const CreepScript* creep : creeps) total += Lost(*creep);
        // The creeps are shared by the cases and their losses add up. The exchange stores the new
        // total and returns the old one, which leaves the damage of this case alone.
        EXPECT_NEAR(total - std::exchange(before, total), 100 * each.hits, 0.01) << EnumName(each.card) << each.bounce;
        EXPECT_EQ(BulletsInFlight(), 0);
    }
}

TEST_F(Combat, AFlightOfNoLengthArrivesAtOnce) {
    CreepScript& creep = Creep(5);
    const Shot shot{CopyOf(C_TowerSTC)->towerSetup, 1, 100, {}};
    // Fired from the creep's own position, so the distance is zero and there is no direction to
    // fly in. The hit still has to land within the next frame.
    Level().bullets->GetBulletController(TowerType::STC, AttackType::Normal)->Fire(shot, creep.Position(), 1, creep);
    Frame();
    EXPECT_NEAR(Lost(creep), 100, 0.01);
}

TEST_F(Combat, PoisonDealsItsTotalInTicksAndANewHitStartsItOver) {
    CreepScript& creep = Creep(5);
    Shoot(C_TowerPoison, creep);
    Wait(1.5);
    // The hit of 100 and the first tick of 10. Two ticks are still owed when the second shot
    // lands.
    EXPECT_NEAR(Lost(creep), 110, 0.01);
    Shoot(C_TowerPoison, creep);
    Wait(5);
    // 110 + 100 + a full new 30 = 240. The two ticks owed from the first poison are dropped; had
    // they been kept, the loss would be 260.
    EXPECT_NEAR(Lost(creep), 240, 0.01);
    EXPECT_FALSE(creep.HasDotAttacher());
}

TEST_F(Combat, FrostbiteRepeatsTheHitAndTakesTheTargetTwice) {
    CreepScript &target = Creep(3), &near = Creep(4);
    Shoot(L_TowerFreeze_Frost, target, 1.5f);
    Wait(4);
    // The neighbour takes the hit and its repeat, 200. The target takes 100 more than that.
    EXPECT_NEAR(Lost(target), 300, 0.01);
    EXPECT_NEAR(Lost(near), 200, 0.01);
}

TEST_F(Combat, APoolPoisonsWhoStandsInItAndThenLeavesItsCreepsList) {
    CreepScript &target = Creep(3), &near = Creep(3.8f);
    Shoot(R_TowerPoison, target);
    Wait(5);
    EXPECT_NEAR(Lost(target), 130, 0.01);
    // The shot itself strikes just the target. The neighbour, 0.8 away, loses the poison's 30 and
    // nothing of the 100.
    EXPECT_NEAR(Lost(near), 30, 0.01);
    EXPECT_TRUE(target.attachedList.empty());
}

TEST_F(Combat, AnInfestationSpreadsFromWhereItsCreepDied) {
    // A life of 50 is less than the shot's 100, so the hit kills this creep and the infestation
    // has to spread from its place.
    CreepScript &target = Creep(3, TowerType::NONE, 50), &near = Creep(4), &far = Creep(8);
    Shoot(L_TowerPoison_Infect, target, 1.5f);
    ASSERT_TRUE(WaitUntil([&] { return near.HasDotAttacher(); }, 1));
    EXPECT_NEAR(Lost(near), 30, 0.01);
    Wait(3);
    // 30 at the moment of spreading, then three ticks of 10 from the poison it left.
    EXPECT_NEAR(Lost(near), 60, 0.01);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Combat, AnInstantInfestationSpreadsOnceAndSparesItsOwnCreep) {
    CreepScript &target = Creep(3), &near = Creep(4), &far = Creep(8);
    const auto infestation = Template<AttacherScript>(R"(
        extends: templates/attachers/infestation
        DOTInfestationAttacherScript: {instantInfest: true, attacherInfector: "@templates/attachers/poison"})");
    Wait(0.1);
    // The last number is the radius, 1.5: the creep at 4 is inside it and the one at 8 is not. No
    // bullet is involved, so any loss comes from the effect.
    const AttacherScript& effect =
        Level().attachers->Attach(*infestation, &target, target.Position(), {30, 1, 3, 1.5f});
    Wait(4);
    EXPECT_FALSE(effect.IsActiveSelf());
    EXPECT_EQ(Lost(target), 0);
    EXPECT_NEAR(Lost(near), 60, 0.01);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Combat, APoisonSplashPoisonsAllItHitsAndItsTargetTwice) {
    CreepScript &target = Creep(3), &near = Creep(4), &far = Creep(8);
    // Swaps the prefab of the pool that the splash card fires from, so it has to come before the
    // shot.
    Level().bullets->GetBulletController(TowerType::SPLASH, AttackType::Normal)->prefab = Template<BulletScript>(R"(
        extends: templates/bullets/splash
        BulletSplashDot: {replaces: BulletSplashScript, dotAttacher: "@templates/attachers/poison"})");
    Shoot(C_TowerSplash, target, 1.5f);
    Wait(4);
    // 100 from the hit and 30 from each of two poisons. The neighbour gets one poison, 130 in all.
    EXPECT_NEAR(Lost(target), 160, 0.01);
    EXPECT_NEAR(Lost(near), 130, 0.01);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Combat, APoisonOrACardWithoutWhatItNeedsComesToNothing) {
    const auto poison = Template<AttacherScript>("extends: templates/attachers/poison");
    Wait(0.1);
    // Without a creep to hang on, the effect has to end within a frame instead of ticking on the
    // ground.
    const AttacherScript& onTheGround = Level().attachers->Attach(*poison, nullptr, {0, 0}, {30, 1, 3});
    Frame();
    EXPECT_FALSE(onTheGround.IsActiveSelf());

    const auto card = CopyOf(C_TowerPoison);
    // No rate of fire has to give a damage per second of exactly 0.
    card->towerSetup->stats.speed = {0, 0};
    EXPECT_EQ(Level().towers->GetTowerDPS(*card, 3), BigValue(0));
}

TEST_F(Combat, ASteadyFightAllocatesNothing) {
    // A life of 1e12 keeps the creeps alive through the whole fight, so no death or replacement
    // disturbs the count.
    for (int i = 2; i < 9; ++i) Creep(static_cast<float>(i), TowerType::SLOW, 1e12);
    int spot = 0;
    for (const CardID card : {L_TowerSTC_Multishot, E_TowerPoison_Bomb, L_TowerSplash_Mortar, L_TowerAntiAir}) {
        const auto copy = CopyOf(card);
        copy->towerSetup->stats.range = {20, 20};
        Level().towers->Spawn(*Spots().spotsTower[spot++], copy, 1, 0, true);
    }
    PartsOf(Hub()).blockSavegame = true;
    Engine::Current().GetAudio().onPlayed = nullptr;
    // The warm-up lets pools and buffers grow to the size this fight needs. Just the 5 seconds
    // after it are counted.
    Wait(60);

    const std::size_t before = testing_support::AllocationCount();
    Wait(5);
    EXPECT_EQ(testing_support::AllocationCount(), before);
}

TEST_F(Combat, EveryCardDrawsBloodAtEveryLook) {
    const CreepScript& creep = Creep(6, TowerType::NONE, 1e12);
    int level = 0;
    for (const auto& setup : PartsOf(Hub()).cardController->availableTowerCards) {
        const double before = Lost(creep);
        // The levels run from 1 to 12 and start again, so the cards between them are seen at each
        // of those levels.
        TowerBase& tower = Place(CopyOf(setup->cardID), 1 + level++ % 12);
        Level().enemies->AllPools()[0]->active.front()->Hold(1e6);
        EXPECT_TRUE(WaitUntil([&] { return Lost(creep) > before; }, 5)) << EnumName(setup->cardID);
        tower.Despawn();
    }
}

// Each family's pool, and the attack types that have one of their own in it.
TEST_F(Combat, EveryTowerTypeAndAttackFiresFromItsPool) {
    using enum TowerType;
    using enum AttackType;
    // The pool for attacks without an entry in the second table. NONE, STC and DOTPOOL share one.
    const std::pair<TowerType, std::string_view> pools[] = {
        {NONE, "RapidBullets"},    {SPLASH, "SplashBullets"}, {SLOW, "FreezeBullets"},
        {DOT, "PoisonBullets"},    {STC, "RapidBullets"},     {BARAGE, "BarrageBullets"},
        {DOTPOOL, "RapidBullets"}, {AB, "BreakerBullets"},    {AIR, "AirBullets"},
    };
    const std::tuple<TowerType, AttackType, std::string_view> ownPools[] = {
        {SPLASH, Rocket, "MortarBullets"}, {SLOW, Pool, "FrostbiteBullets"}, {DOT, Infestation, "InfestationBullets"},
        {DOT, Pool, "PoolBullets"},        {AB, Splash, "SawBullets"},       {AIR, Lightning, "LightningBullets"},
    };
    for (const auto& [type, pool] : pools) {
        for (const AttackType attack : EnumValues<AttackType>()) {
            std::string_view expected = pool;
            // An exception needs both type and attack to match: AIR with Lightning expects
            // LightningBullets, AIR with Splash stays with AirBullets.
            for (const auto& [ownType, ownAttack, own] : ownPools)
                if (ownType == type && ownAttack == attack) expected = own;
            const Ref<BulletController> found = Level().bullets->GetBulletController(type, attack);
            ASSERT_TRUE(found) << EnumText(type) << " " << EnumText(attack);
            EXPECT_EQ(found->GetObject().Name(), expected) << EnumText(type) << " " << EnumText(attack);
        }
    }
}

}  // namespace
}  // namespace game
