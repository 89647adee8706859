/*
 * Plays the real game from launch and checks what a battle does to waves, money, health, towers,
 * screens and saves. The fixture steers it through the current hub's parts: it moves the wave
 * counters, kills the creeps or lets them through, and edits the save between two launches. Its
 * helpers look the parts up at each call, so they go on working after a relaunch, whereas a
 * reference taken from the hub belongs to the launch it came from. Waiting is done by polling the
 * running game, and Await also clears away screens and chests. A test about a screen or a chest
 * therefore waits with WaitUntil or Play where those must survive.
 */
#include <set>

#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "game/base/identity/CardID.h"
#include "game/base/ui/InfoPopup.h"
#include "game/battle/stage/FirstStageScript.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveInfo.h"
#include "game/battle/stage/creeps/DamageController.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/creeps/EnemySplashManager.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/stage/screens/RetryBossScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/bags/MediumCurrencyBag.h"
#include "game/economy/bags/MoneyBag.h"
#include "game/economy/bags/RouletteBag.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/economy/rewards/AchievementSettings.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/widgets/color/AnimatedFillScript.h"
#include "game/world/IslandState.h"
#include "game/world/PlayerController.h"
#include "support/SkipTutorial.h"

namespace game {

namespace {

using LevelState = LevelManagerScript::LevelState;

// The real battle, with no towers: the test decides which creeps die and which get through.
class Battle : public GameTest {
protected:
    void SetUp() override {
        SkipTutorial(simulation);
        Quieten();
    }

    static GameController& Hub() { return *HubControls::Current(); }
    static LevelManagerScript& Level() { return *PartsOf(Hub()).levelManager; }
    static StageScript& Stage() { return *PartsOf(Hub()).stageActive; }
    static DynamicHealthState& Health() { return Stage().State().dynamicHealth; }
    static int GlobalWave() { return PartsOf(Hub()).playerController->Wave(); }

    // No introductions and no offers, unless a test asks for them.
    static void Quieten() {
        for (WaveInfo& info : PartsOf(Hub()).gameSettings->listWaveInfo) info.Unlock(true);
        AdSettings& ads = *PartsOf(Hub()).gameSettings->adSettings;
        ads.percentageBossRetryTrigger = Percentage(0);
        ads.waveUnlockKickstart = 1000;
    }

    // Only moves the counters; it neither starts a wave nor clears the field. The stage and the
    // player each keep a wave, and both must agree. With three waves to an invasion and a stage
    // starting at 0, wave 4 becomes invasion 1, wave 1.
    static void JumpTo(int wave) {
        StageState& state = Stage().State();
        state.waveTotal = wave - Stage().StageStartWave();
        state.invasion = state.waveTotal / Stage().InvasionWaveCount();
        state.wave = state.waveTotal % Stage().InvasionWaveCount();
        PartsOf(Hub()).playerController->SetWave(wave);
    }

    // Changes the save behind the game's back, and starts again from it.
    void RelaunchAfter(const std::function<void(ISaveController&)>& edit) {
        // Saved first, so that the edit starts from the present state of the game and not from its
        // last save.
        PartsOf(Hub()).run.SaveAll();
        // Keeps the running game from writing its own state over the edit while it shuts down.
        PartsOf(Hub()).blockSavegame = true;
        edit(*PartsOf(Hub()).save);
        PartsOf(Hub()).save->Save();
        Relaunch();
        // Quieten writes to the settings of the running game, so the newly launched one needs it
        // again.
        Quieten();
    }

    void TravelTo(const std::string& stageID) {
        // The island's first wave is read while the old game still runs. Island and wave are then
        // stored together, as the player would otherwise arrive with the wave of the island left
        // behind.
        const int wave =
            PartsOf(Hub()).stageController->GetStage(stageID)->balanceController->stageBalanceA->stageStartWave;
        RelaunchAfter([&](ISaveController& save) {
            auto player = *save.GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID);
            player.currentStage = stageID;
            player.wave = wave;
            save.SetObject(PlayerController::SAVE_PlayerID, player);
        });
    }

    // Collected afresh at each call. A pool can still list a creep as active after it has died, so
    // the dead are left out here.
    static std::vector<CreepScript*> Living() {
        std::vector<CreepScript*> living;
        for (const EnemyPool* pool : Level().enemies->AllPools())
            for (CreepScript* creep : pool->ActiveEnemies())
                if (!creep->IsDead()) living.push_back(creep);
        return living;
    }

    // Screens that come up meanwhile are dismissed and their chests thrown away.
    void Await(const std::function<bool()>& condition, double seconds = 60) {
        const auto poll = [&] {
            // The condition comes before any clearing up. A wait for a chest or a screen thus ends
            // with it still there, and a wait for the hub to go ends without using the hub.
            if (condition()) return true;
            while (const auto lootbox = PartsOf(Hub()).playerController->GrabLootbox())
                PartsOf(Hub()).playerController->ConsumeLootbox(*lootbox);
            // A screen that is already closing is left to finish. Only the top one is closed at
            // each poll, and the one beneath has its turn at the next.
            if (InfoPopup* screen = PartsOf(Hub()).infoBox->infoStack; screen && !screen->IsClosing())
                screen->ForceClose();
            return false;
        };
        // Running out of time throws, so the lines after an Await can rely on its condition having
        // been met.
        if (!WaitUntil(poll, seconds)) throw playtest::Failure("still in " + EnumText(Level().CurrentState()));
    }

    void AwaitState(LevelState state) {
        Await([&] { return Level().CurrentState() == state; });
    }

    CreepScript& AwaitCreep() {
        Await([] { return !Living().empty(); });
        return *Living().front();
    }

    void WinWave() {
        // The state is Preparing before the wave comes out as well. Without waiting for a creep,
        // the wait below could end before anything was fought.
        AwaitCreep();
        Await([] {
            // Creeps come out one after another, so the blow is repeated at each poll. Ten times
            // the full life kills even where a resistance takes off part of it.
            for (CreepScript* creep : Living()) creep->Damage(creep->state.lifeMaximum * 10, TowerType::STC);
            return Level().CurrentState() == LevelState::Preparing;
        });
    }

    void LoseWave() {
        // Waits for a creep first, because the field is just as empty before the wave as after it.
        // Nobody shoots, so the creeps walk through by themselves.
        AwaitCreep();
        Await([] { return Living().empty(); });
    }

    // Puts one creep on the field beside whatever the wave brings, with its life full. At the
    // usual 100, a hit of 1000 kills it outright.
    static CreepScript& Spawn(TowerType kind, double life = 100) {
        return *Level().SpawnEnemy({0, 0, kind}, life, life);
    }
};

TEST_F(Battle, OnlyAFinishedVideoRetriesTheBossHoweverLateItStarts) {
    AdSettings& ads = *PartsOf(Hub()).gameSettings->adSettings;
    ads.percentageBossRetryTrigger = ads.percentageBossRemainingLife = Percentage(100);
    ads.invasionActivateRetryBoss = 0;
    ads.lengthBonusPopUpVisible = 10;
    // Starts one wave before the boss. That wave is won, and the boss is then left to walk
    // through, which brings up the offer.
    JumpTo(Stage().InvasionWaveCount() - 2);
    WinWave();
    AwaitState(LevelState::RetryBoss);
    // Each "ads" line settles how the videos tapped after it will end. The two taps here meet a
    // failed and a cancelled video, so the offer must still stand; the reward is set for the tap
    // further down.
    Play("expect Accept 5\nwait 0.5\nads fail\ntap Accept\nwait 1.5\nads cancel\ntap Accept\nwait 2\nads reward");
    ASSERT_EQ(Level().CurrentState(), LevelState::RetryBoss);

    // The offer now shows for one second while the script waits three, so the reward must count
    // although the offer's own time is over.
    ads.lengthBonusPopUpVisible = 1;
    PartsOf(Hub()).ads->PushRetryBossBonus("50");
    Play("tap Accept\nwait 3\nexpect-no Accept");
    EXPECT_TRUE(Stage().IsBossWave());
    EXPECT_EQ(Level().CurrentState(), LevelState::Fighting);
}

TEST_F(Battle, WonWavesMoveOnAndARelaunchResumes) {
    const BigValue before = Stage().Money();
    WinWave();
    EXPECT_EQ(GlobalWave(), 1);
    // Ten creeps in the wave, each paying the base reward in the first invasion.
    EXPECT_EQ(Stage().Money(), before + Stage().currentBalance->rewardMoneyEnemyBase * 10);
    WinWave();
    EXPECT_TRUE(AwaitCreep().IsBoss());
    WinWave();
    EXPECT_TRUE(Stage().IsCompletingRound());
    EXPECT_EQ(PartsOf(Hub()).playerController->BossesDefeated(), 1);
    WinWave();

    Relaunch();
    // Four waves won with three to an invasion: 4 / 3 is invasion 1 and 4 % 3 is wave 1. The
    // banner counts from one and says 5.
    EXPECT_EQ(Stage().Invasion(), 1);
    EXPECT_EQ(Stage().Wave(), 1);
    Play("expect \"Wave 5\" 10\nexpect-log Stage_1_round_Wave_success_regular");
}

TEST_F(Battle, ALostWaveStepsBackWithinItsInvasionAndPaysNothing) {
    // Wave 4 is the second of invasion 1, which begins at wave 3. The first loss steps back to 3
    // and the second has nowhere further to go.
    JumpTo(4);
    const BigValue before = Stage().Money();
    LoseWave();
    EXPECT_EQ(GlobalWave(), 3);
    LoseWave();
    EXPECT_EQ(GlobalWave(), 3);
    EXPECT_EQ(Health().waveLosses, 2);
    EXPECT_EQ(Stage().Money(), before);
}

TEST_F(Battle, ALossEndsTheSpawningOfItsWave) {
    // At this speed the first creep is through while the spawner still has others to send.
    Stage().currentBalance->speedEnemy = 60;
    JumpTo(1);
    LoseWave();
    // Watches for two seconds in which no creep may come out and no fight may begin.
    EXPECT_FALSE(WaitUntil([] { return !Living().empty() || Level().CurrentState() == LevelState::Fighting; }, 2));
    EXPECT_EQ(GlobalWave(), 0);
}

TEST_F(Battle, TheWaveBeforeALostBossRepeatsUntilThePlayerAsksForTheBoss) {
    JumpTo(2);
    LoseWave();
    EXPECT_TRUE(Stage().RepeatCurrentWave());
    WinWave();
    // Winning a repeated wave does not move on: the player stays at 1, just before the boss at 2.
    EXPECT_EQ(GlobalWave(), 1);

    // Asked for just after the last creep came out, when the spawner is still at work.
    Await([] { return Living().size() == 10; });
    ASSERT_EQ(Level().CurrentState(), LevelState::Spawning);
    Level().RequestProgressToNextWave();
    AwaitState(LevelState::Preparing);
    EXPECT_TRUE(AwaitCreep().IsBoss());
    // The boss that came out is thus the one lost earlier; asking for it did not count it as
    // beaten.
    EXPECT_EQ(PartsOf(Hub()).playerController->BossesDefeated(), 0);
}

class BossRetry : public Battle {
protected:
    // Leaves the retry offer open with the boss at a quarter of its life: 0.75 of the full life is
    // taken off, and the screen shows 25%. With no set percentage in use, the life that was left
    // is also the life the boss would return with.
    void LoseWoundedBoss() {
        AdSettings& ads = *PartsOf(Hub()).gameSettings->adSettings;
        ads.percentageBossRetryTrigger = ads.percentageBossRemainingLife = Percentage(100);
        ads.useSetBossRetryLifepercentage = false;
        ads.invasionActivateRetryBoss = 1;
        JumpTo(2);
        CreepScript& boss = AwaitCreep();
        boss.Damage(boss.state.lifeMaximum * 0.75, TowerType::STC);
        Play("expect \"25%\" 60\nwait 0.5");
    }
};

TEST_F(BossRetry, BringsTheBossBackWoundedOnce) {
    LoseWoundedBoss();
    Allow("implement method");
    Play("tap \"Retry\"");
    EXPECT_NEAR(AwaitCreep().state.GetLifePercentage(), 0.25, 1e-4);
    LoseWave();
    // A second loss goes straight to repeating the wave before, without another offer.
    EXPECT_TRUE(Stage().RepeatCurrentWave());
}

TEST_F(BossRetry, DeclinesByItselfAndThenGrantsNothing) {
    LoseWoundedBoss();
    // WaitUntil and not Await, which would close the offer itself and so hide whether it declines
    // unaided.
    ASSERT_TRUE(WaitUntil([] { return Stage().RepeatCurrentWave(); }, 40));
    EXPECT_EQ(GlobalWave(), 1);
    // Accepting after the offer has lapsed must not bring a boss onto the field.
    Level().RetryBossWave();
    EXPECT_TRUE(Living().empty());
}

TEST_F(BossRetry, CanBePaidWithGemsOnce) {
    LoseWoundedBoss();
    PremiumCurrencyController& gems = *PartsOf(Hub()).premium;
    // Empties the purse first, so the first press cannot be paid and has to leave the offer open.
    gems.SpendPremiumCurrency(gems.Balance(), ResourceItemType::retry);
    const auto screen = Find<RetryBossScript>();
    screen->UseDiamond();
    EXPECT_EQ(Level().CurrentState(), LevelState::RetryBoss);

    gems.GainPremiumCurrency(10, ResourceItemType::retry, "test");
    screen->UseDiamond();
    // Pressed twice on purpose. 10 gems become 6, so the price of 4 is taken once; charging for
    // both presses would leave 2.
    screen->UseDiamond();
    EXPECT_EQ(gems.Balance(), BigValue(6));
    EXPECT_NEAR(AwaitCreep().state.GetLifePercentage(), 0.25, 1e-4);
}

TEST_F(Battle, TheLastBossEndsTheIslandAndLeadsToTheMap) {
    JumpTo(Stage().StageEndWave());
    WinWave();
    EXPECT_EQ(Stage().GetStageProgress(), 1);
    // The back key comes before the tap, and "Collect" must still be there to be tapped
    // afterwards.
    Play("expect \"Collect\" 20\nwait 0.5\nback\nwait 0.5\ntap \"Collect\"");
    EXPECT_TRUE(PartsOf(Hub()).save->GetObject<IslandState>("Island_1")->isCompleted);
    EXPECT_TRUE(PartsOf(Hub()).save->GetObject<IslandState>("Island_2")->isAvailable);
    // Ends at the poll that sees the flag, before Await would throw the chest away, so the next
    // line can still find it.
    Await([] { return Stage().State().receivedGoalChest; });
    EXPECT_TRUE(PartsOf(Hub()).playerController->HasLootboxToOpen());
    // The hub is gone once this returns, so no helper that reaches through Hub() may be used after
    // it.
    Await([] { return !HubControls::Current(); });
    EXPECT_EQ(Scenes::ActiveName(), "WorldMap");
}

TEST_F(Battle, TheLastIslandGoesOnWithoutEnd) {
    TravelTo(PartsOf(Hub()).stageController->StageIDs(false).back());
    const int end = Stage().StageEndWave();
    JumpTo(end);
    WinWave();
    EXPECT_EQ(Stage().EndlessInvasions(), 1);
    EXPECT_EQ(Stage().WaveAllZeroBased(), end + 1);
    WinWave();
    // Past the end the player's own wave stays at the island's last one, while WaveAllZeroBased
    // goes on counting.
    EXPECT_EQ(GlobalWave(), end);
    EXPECT_EQ(Stage().WaveAllZeroBased(), end + 2);
    EXPECT_GT(Stage().GetStageGoalWave(), end + 2);
    // The progress must remain an ordinary number even though the island's end has been passed.
    EXPECT_TRUE(std::isfinite(Stage().GetStageProgress()));
}

// A start builds the template of the island it plays, and another island's only once that is played.
TEST_F(Battle, OnlyTheIslandsPlayedAreBuilt) {
    const auto built = [] {
        std::vector<std::string> ids;
        for (const Object* root : Engine::Current().GetWorld().TemplateRoot().Children())
            if (root->Name().starts_with("Stage_") || root->Name().starts_with("EventStage_"))
                ids.push_back(root->Name());
        // Sorted, because ElementsAre compares in order and the templates may stand in any.
        algo::Sort(ids);
        return ids;
    };
    EXPECT_THAT(built(), testing::ElementsAre("Stage_1"));
    TravelTo("Stage_3");
    EXPECT_EQ(Stage().StageName(), "Stage_3");
    EXPECT_THAT(built(), testing::Contains("Stage_3"));
    // Whether the first island's template is there as well is left open; no third one may be.
    EXPECT_THAT(built(), testing::IsSubsetOf({"Stage_1", "Stage_3"}));
}

TEST_F(Battle, ARestartBeginsAfresh) {
    Wait(100);
    AwaitCreep();
    const int wave = GlobalWave();
    HubControls::Restart(Hub(), true);
    // Checked straight after the restart: the old stage must already be gone, not merely on its
    // way out.
    EXPECT_EQ(FindAll<StageScript>().size(), 1u);
    Await([] { return !Living().empty(); }, 10);
    EXPECT_EQ(GlobalWave(), wave);
}

TEST_F(Battle, HealthFollowsBossesAndLosses) {
    TravelTo("Stage_2");
    *Stage().dynamicHealth = {};
    Stage().currentBalance->multiplierDynamicHealthBoss = 1.05f;
    Stage().currentBalance->invasionWaveCount = 3;
    Health() = {.minimumHealth = 1000, .minimumHealthAntiAir = 200, .percentageRef = 1};
    const auto health = [](TowerType kind) { return Stage().GetEnemyHealth(kind, false).ToInt(); };
    // On the first wave ordinary creeps have 1000 * 1.2. Flyers start from their own minimum of
    // 200 without that factor.
    EXPECT_EQ(health(TowerType::NONE), 1200);
    EXPECT_EQ(health(TowerType::AIR), 200);
    JumpTo(Stage().StageStartWave() + 1);
    // The second wave multiplies by 2.4: 1200 becomes 2880 and the flyers' 200 becomes 480.
    EXPECT_EQ(health(TowerType::NONE), 2880);
    EXPECT_EQ(health(TowerType::AIR), 480);
    // 2880 * 10 * 1.05, the last factor being the boss multiplier set above.
    EXPECT_EQ(Stage().GetBossHealth().ToInt(), 30240);
    // Without a minimum of their own the flyers fall back on the ground one, still without the
    // 1.2: 1000 * 2.4.
    Health().minimumHealthAntiAir = 0;
    EXPECT_EQ(health(TowerType::AIR), 2400);

    // The first four losses are free. From the fifth each takes off 2 percent of what is left:
    // 1000 to 980, then 980 * 0.98 = 960.4.
    for (const double expected : {1000.0, 1000.0, 1000.0, 1000.0, 980.0, 960.4}) {
        Stage().AddWaveLoss();
        Stage().AdjustDynamicHealth();
        EXPECT_NEAR(Stage().MinimumHealth().ToDouble(), expected, 0.01);
    }
    Health().waveLosses = 2;
    Stage().CompleteRound();
    // Completing the round raises the minimum by 2.4, starting from the value the losses had
    // brought it down to.
    EXPECT_NEAR(Stage().MinimumHealth().ToDouble(), 960.4 * 2.4, 0.01);
    EXPECT_NEAR(Stage().DynamicPercentage(), 1.12, 1e-5);
    // With no losses to measure against, the share must be exactly 0; a not-a-number would fail
    // this comparison.
    Stage().dynamicHealth->lossMax = 0;
    Stage().CompleteRound();
    EXPECT_EQ(Health().percentageRef, 0);
}

// The first island gives every kind the same health until its dynamic health takes over; the health of the wave
// that its analytics report is still that of the wave's creeps, or of its boss.
TEST_F(Battle, TheFirstIslandsWaveHealthIsThatOfItsCreeps) {
    StageScript& stage = Stage();
    ASSERT_TRUE(stage.IsFirstStage());
    Health() = {.minimumHealth = 1000, .minimumHealthAntiAir = 200, .percentageRef = 1};
    const auto creeps = [&] {
        return stage.IsBossWave() ? stage.GetBossHealth()
                                  : stage.GetEnemyHealth(stage.CurrentWaveKind().resistance, false);
    };
    const int first = stage.StageStartWave();
    // The loop below covers invasions 0 to 2. Starting at 1000, the dynamic health stays out of
    // all of them; starting at 1, it takes over after the first.
    for (const int dynamicFrom : {1000, 1}) {
        stage.dynamicHealth->roundStart = dynamicFrom;
        for (int wave = first; wave < first + 3 * stage.InvasionWaveCount(); ++wave) {
            JumpTo(wave);
            EXPECT_EQ(stage.GetEnemyHealth().ToDouble(), creeps().ToDouble())
                << "dynamic from invasion " << dynamicFrom << ", wave " << wave;
        }
    }
}

// The top bar takes the goal's three answers at once; they are those of the three questions over won waves, on the
// first island also for each wave that could open the events, in either cohort, and on the next island.
TEST_F(Battle, TheGoalShownIsTheGoalAsked) {
    const auto expectShownAsAsked = [](const std::string& where) {
        const StageScript& stage = Stage();
        const StageGoal::Shown shown = stage.ShownGoal();
        EXPECT_EQ(shown.type, stage.GetStageGoalType()) << where;
        EXPECT_EQ(shown.wave, stage.GetStageGoalWave()) << where;
        EXPECT_EQ(shown.progress, stage.GetStageProgress()) << where;
        return shown.type;
    };
    // The opening wave exists only on the first island's script. Casting to a reference throws if
    // another kind of stage is running.
    auto& first = dynamic_cast<FirstStageScript&>(Stage());
    const int usualOpening = first.waveActivateWorldMap;
    std::set<int> eventWaves;
    // Goes two waves beyond the usual opening, so the goal that follows the events is compared as
    // well.
    for (int wave = 0; wave < usualOpening + 2; ++wave) {
        for (const CohortType cohort : {CohortType::Control, CohortType::StageTournament}) {
            PartsOf(Hub()).gameState->cohort = cohort;
            for (int opening = 2; opening <= usualOpening; ++opening) {
                first.waveActivateWorldMap = opening;
                const std::string where =
                    fmt::format("{} cohort, events at {}, wave {}", EnumName(cohort), opening, wave);
                // Remembers the waves at which the events were the goal, since agreement alone
                // would not show that this case was ever met.
                if (expectShownAsAsked(where) == GoalType::Events) eventWaves.insert(GlobalWave());
            }
        }
        // The usual cohort and opening are put back before the wave is played, so that the tried
        // settings affect only the questions and not the game's course.
        PartsOf(Hub()).gameState->cohort = CohortType::Control;
        first.waveActivateWorldMap = usualOpening;
        WinWave();
    }
    // The events are the goal after waves were won, where their progress is no longer 0.
    EXPECT_THAT(eventWaves, testing::Contains(testing::Gt(0)));

    // The reference to the first island's script is of no use from here on, as the relaunch brings
    // a new stage.
    TravelTo("Stage_2");
    for (int won = 0; won < 2 * Stage().InvasionWaveCount(); ++won) {
        expectShownAsAsked(fmt::format("Stage_2, wave {}", GlobalWave()));
        WinWave();
    }
}

// The first island keeps its first boss's chest back, and gives the next one's. Screens are closed meanwhile, but
// no chest is opened, so that the queue counts what the boss gave.
TEST_F(Battle, TheFirstIslandsFirstBossGivesNoChest) {
    // The cases below hold only for this setting, so a changed setting stops here with a clear
    // reason.
    ASSERT_EQ(PartsOf(Hub()).gameSettings->achievements->noBoxesUntilXBosses, 1);
    PlayerController& player = *PartsOf(Hub()).playerController;
    struct Case {
        int bosses, chests;
    };
    for (const Case& test : {Case{1, 0}, {2, 1}}) {
        // Bosses come last in their invasion: with three waves, the first stands at wave 2 and the
        // second at wave 5.
        JumpTo(test.bosses * Stage().InvasionWaveCount() - 1);
        ASSERT_TRUE(AwaitCreep().IsBoss()) << "boss " << test.bosses;
        const int queued = player.LootboxQueueCount();
        ASSERT_TRUE(WaitUntil(
            [&] {
                for (CreepScript* creep : Living()) creep->Damage(creep->state.lifeMaximum * 10, TowerType::STC);
                if (InfoPopup* screen = PartsOf(Hub()).infoBox->infoStack; screen && !screen->IsClosing())
                    screen->ForceClose();
                // Waits for the round to be completed too, not just for the boss to be counted, so
                // a chest given on the way is already queued.
                return player.BossesDefeated() == test.bosses && !Stage().IsCompletingRound();
            },
            60))
            << "boss " << test.bosses;
        // Counted as a difference, so chests already waiting before the boss do not matter.
        EXPECT_EQ(player.LootboxQueueCount() - queued, test.chests) << "boss " << test.bosses;
    }
}

TEST_F(Battle, HealthFromTheTowersCountsEmptySpotsOnTheFieldOnly) {
    // With a card of every family, any spot taken for empty adds to the health.
    for (const CardID card : {CardID::C_TowerFreeze, CardID::C_TowerPoison, CardID::C_TowerSplash})
        PartsOf(Hub()).cardController->AddCard(card);
    JumpTo(12);
    // Nothing is edited: this just saves and starts again, so the island is loaded at wave 12
    // before its unlocked spots are filled.
    RelaunchAfter([](ISaveController&) {});
    for (const auto& spot : Stage().spots->unlockedSpotsTowers)
        Level().PlaceNewTower(Level().GetRandomTowerCardState(), *spot);
    // Without this flag the next start works the health out again from the towers in the save.
    Health().calculatedFromTowerSetup = false;
    RelaunchAfter([](ISaveController&) {});

    const BigValue damage = Level().towers->GetActiveTowersDPS(TowerController::TowerDamageType::Ground);
    // The minimum is exactly the hits required times the damage of the towers standing. An empty
    // spot wrongly counted in would push the ratio above that.
    EXPECT_NEAR((Stage().MinimumHealth() / damage).ToDouble(), Stage().dynamicHealth->hitsRequired, 1e-5);
    EXPECT_GT(Stage().MinimumHealthAntiAir(), BigValue(0));
}

TEST_F(Battle, CountersAtTheirLimitInASaveStillBringAWave) {
    RelaunchAfter([](ISaveController& save) {
        StageState record;
        // All three counters stand at the largest int, so adding one to any of them has no defined
        // result in C++. The creeps' life and the count of losses must still come out positive.
        record.invasion = record.waveTotal = record.dynamicHealth.waveLosses = std::numeric_limits<int>::max();
        save.SetObject("Stage_1", record);
    });
    EXPECT_GT(AwaitCreep().state.lifeMaximum, BigValue(0));
    LoseWave();
    EXPECT_GT(Health().waveLosses, 0);
}

TEST_F(Battle, AForcedWaveCountsAsWonAndOpensTheFollowPageOnce) {
    // Set before JumpTo, which divides by it. At three waves to an invasion, wave 14 would be a
    // boss's (14 % 3 = 2); at twenty, it is an ordinary one.
    Stage().currentBalance->invasionWaveCount = 20;
    JumpTo(14);
    HubControls::ForceWave(Hub());
    EXPECT_EQ(GlobalWave(), 15);
    EXPECT_EQ(Level().CurrentState(), LevelState::Preparing);
    EXPECT_EQ(PartsOf(Hub()).prefs->GetInt("Vaskel_Follow_Showed"), 1);
}

TEST_F(Battle, TheFailedBannerHoldsTheNextWaveUntilItHasGone) {
    AwaitState(LevelState::Preparing);
    // The state is set by hand, without a lost wave, so only the banner holds the waves back.
    Level().ChangeState(LevelState::FailedWave);
    Await([] { return !Level().CanContinueWaves(); });
    // The game is already preparing while the banner shows, so the state alone does not tell
    // whether the next wave may come.
    EXPECT_EQ(Level().CurrentState(), LevelState::Preparing);
    Await([] { return Level().CanContinueWaves(); }, 5);
    EXPECT_TRUE(simulation.LogHolds("sfx_group_failed"));
}

TEST_F(Battle, OldTowerRecordsLearnTheSlotOfTheirFamily) {
    StageState record;
    auto& towers = record.towers.emplace();
    // Three ways a tower may be recorded: a family that has a slot, a family that has none, and a
    // slot number already in place. They become 0, -1 and 3.
    towers["Stash1"].typeOld = TowerType::STC;
    towers["Stash2"] = {TowerType::AIR, 2};
    towers["Stash3"].typeIndex = 3;
    PartsOf(Hub()).save->SetObject("Stage_1", record);
    // Finding no slot for AIR is reported in the log, and that message is expected here.
    Allow("Could not find index for AIR");
    StageController::ConvertAllStageSpots(*PartsOf(Hub()).worldSetup, *PartsOf(Hub()).save,
                                          PartsOf(Hub()).cardController->filledSlots());

    std::vector<int> slots;
    const auto converted = StageScript::LoadStageState(*PartsOf(Hub()).save, "Stage_1");
    for (const auto& entry : *converted->towers) slots.push_back(entry.second.typeIndex);
    EXPECT_THAT(slots, testing::ElementsAre(0, -1, 3));
}

TEST_F(Battle, ANewIslandTakesOverTowersAndAShareOfTheHealth) {
    Level().GetNewTower();
    Health().minimumHealth = 10000;
    // Copied before travelling, because the share given up is the old island's setting and that
    // stage does not outlive the relaunch.
    const float shed = Stage().dynamicHealth->adjustment.min;
    TravelTo("Stage_2");

    EXPECT_EQ(Level().towers->ActiveCount(), 1);
    EXPECT_NEAR(Stage().MinimumHealth().ToDouble(), 10000 * (1 - shed), 0.1);
    EXPECT_EQ(Stage().State().claimedIslandChest, 1);
}

TEST_F(Battle, TheFirstIslandImportsTheEarliestSaves) {
    ISaveController& preferences = *PartsOf(Hub()).prefs;
    preferences.SetInt("PlayerLevel", 4);
    preferences.SetString("PlayerCashValue", "5.5");
    // The oldest saves hold money as two strings, a value and a power of ten: 5.5 and 6 are 5.5e6.
    preferences.SetString("PlayerCashExponent", "6");
    preferences.SetInt("LevelInvasion", 3);
    // Deleted inside the edit, since the relaunch first saves the running game and would write the
    // record back. With no record, the stage turns to the old preferences.
    RelaunchAfter([](ISaveController& save) { save.DeleteKey("Stage_1"); });
    EXPECT_EQ(Stage().Money().ToDouble(), 5.5e6);
    EXPECT_EQ(Stage().Invasion(), 3);
    EXPECT_EQ(Stage().MinimumHealth(), Stage().dynamicHealth->startHealth);
}

TEST_F(Battle, StoredMoneyIsNormalisedBeforeItIsShown) {
    struct Case {
        double mantissa;
        std::int64_t exponent;
        const char* shown;
    };
    // Normalised, the exponent is a multiple of 3 and the value is below 1000: 5 with exponent 4
    // becomes 50 with 3, and 12345 with 0 becomes 12.345 with 3.
    for (const Case& stored : {Case{5, 4, "50.00K"}, Case{12345, 0, "12.34K"}, Case{0.5, 6, "500.00K"}}) {
        RelaunchAfter([&](ISaveController& save) {
            auto state = *save.GetObject<StageState>("Stage_1");
            // FromRaw lets a pair that is not normalised into the save.
            state.money = BigValue::FromRaw(stored.mantissa, stored.exponent);
            save.SetObject("Stage_1", state);
        });
        EXPECT_EQ(Stage().Money().CoreExponent() % 3, 0) << stored.shown;
        EXPECT_LT(Stage().Money().CoreValue(), 1000) << stored.shown;
        EXPECT_EQ(playtest::Sight::Find("Money/Label")->GetComponent<Text>()->PlainText(), stored.shown);
    }
}

// The default balance's kill money, paid by a creep of the second invasion, and doubled by the money boost.
TEST_F(Battle, AKillPaysItsInvasionsMoneyAndTwiceThatUnderTheBoost) {
    StageBalance& balance = *Stage().currentBalance;
    // The default figures are put in so that 6 holds whatever the island itself is set to pay.
    balance.rewardMoneyEnemyBase = StageBalance{}.rewardMoneyEnemyBase;
    balance.exponentMoneyEnemy = StageBalance{}.exponentMoneyEnemy;
    JumpTo(Stage().StageStartWave() + Stage().InvasionWaveCount());
    ASSERT_EQ(Stage().Invasion(), 1);
    for (const auto& [boosted, paid] : {std::pair{false, 6}, {true, 12}}) {
        // The boost is a running timer; any time left on it doubles the kill.
        PartsOf(Hub()).ads->boosts.timerBonusMoney = boosted ? 600 : 0;
        const BigValue before = Stage().Money();
        Spawn(TowerType::NONE).Damage(1000, TowerType::STC);
        EXPECT_EQ(Stage().Money(), before + paid) << boosted;
    }
}

TEST_F(Battle, CreepsResistByKindAndDieOnce) {
    // Both percentages are the share of a hit that gets through. At 25 a hit of 40 takes 10 from a
    // creep of the same family and leaves 90; the armour's 75 lets 30 through and leaves 70.
    Stage().currentBalance->percentageResistance = Percentage(25);
    PartsOf(Hub()).gameSettings->Balance().enemies.armored.resistance = Percentage(75);
    using enum TowerType;
    for (const auto& [kind, hit, left] :
         {std::tuple{NONE, STC, 60}, {SPLASH, SPLASH, 90}, {SPLASH, STC, 60}, {AB, STC, 70}, {AIR, AIR, 60}}) {
        CreepScript& creep = Spawn(kind);
        // Damage returns true when the hit was weakened, which here is every case that does not
        // end at 60.
        EXPECT_EQ(creep.Damage(40, hit), left != 60);
        EXPECT_EQ(creep.state.lifeCurrent.ToInt(), left);
    }

    CreepScript& creep = Spawn(AB);
    creep.RemoveArmor();
    // An AB hit for the full 100 does not kill this creep, but it leaves at most 2 points of life,
    // as the two small hits below finish it.
    creep.Damage(100, AB);
    EXPECT_FALSE(creep.IsDead());
    // Worked out before the last two hits, so the kill must pay exactly once.
    const BigValue paid = Stage().Money() + Stage().currentBalance->rewardMoneyEnemyBase;
    creep.Damage(1, STC);
    creep.Damage(1, STC);
    EXPECT_TRUE(creep.IsDead());
    EXPECT_EQ(Stage().Money(), paid);

    // However often a death is reported, it leaves one splash.
    const auto splashes = [] {
        return algo::CountIf(FindAll<SplashScript>(), [](const auto& splash) { return splash->IsActiveSelf(); });
    };
    const auto before = splashes();
    CreepScript& twice = Spawn(NONE);
    twice.Die(EnemyDeathReason::Killed);
    twice.Die(EnemyDeathReason::Killed);
    EXPECT_EQ(splashes(), before + 1);
    Wait(0.2);
    // A moment later the dead have also left their pools, and the active count matches the living.
    EXPECT_EQ(Living().size(), Level().enemies->ActiveCount());
}

// A creep's bar follows its life, also while it stands stunned.
TEST_F(Battle, ACreepsBarFollowsItsLifeAlsoWhileStunned) {
    CreepScript& creep = AwaitCreep();
    // Long enough for the creep to stay stunned throughout.
    creep.state.timeStunCurrent = 1e9;
    const auto shown = [&] {
        // Gives the bar time to take up the life just set.
        Wait(0.1);
        // The bar is the fill with a level; the armour's has none.
        for (const Ref<AnimatedFillScript>& fill : creep.GetObject().GetComponentsInChildren<AnimatedFillScript>())
            if (fill->level) return fill->life;
        return -1.0f;
    };
    EXPECT_EQ(shown(), 1);
    // 0.3 stands twice so that a bar whose life has not changed is seen to stay where it is.
    for (const float left : {0.6f, 0.3f, 0.3f, 0.05f}) {
        creep.state.lifeCurrent = creep.state.lifeMaximum * BigValue(static_cast<double>(left));
        EXPECT_NEAR(shown(), left, 1e-6f);
    }
}

// However fast the towers fire, a creep shows a running total, and a crowd does not stack its figures.
TEST_F(Battle, DamageNumbersAddUpRatherThanPileUp) {
    using enum TowerType;
    const DamageController& numbers = *Level().damageVisuals;
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Ref<CreepDamageScript>& label : numbers.active)
            if (label->GetObject().IsActiveInHierarchy())
                texts.push_back(label->GetObject().Find("Label")->GetComponent<Text>()->GetText());
        return texts;
    };
    const auto figure = [](int hits) {
        // Added up hit by hit, as a running total is, and written by BigValue's own formatting.
        BigValue total = 1910;
        for (int i = 1; i < hits; ++i) total += 1910;
        std::string text;
        total.AppendTo(text);
        return text;
    };
    const auto hit = [](CreepScript& creep, Vec2 at, TowerType type, int times) {
        creep.SetPosition(at);
        for (int i = 0; i < times; ++i) creep.Damage(1910, type);
    };

    // So much life that no hit here kills; a death would take the creep out of the later steps.
    CreepScript& first = Spawn(NONE, 1e12);
    CreepScript& second = Spawn(NONE, 1e12);
    CreepScript& third = Spawn(NONE, 1e12);
    hit(first, {0, 0}, STC, 7);
    hit(second, {0.5f, 0.2f}, STC, 3);
    // The two creeps stand about half a unit apart, so their 7 and 3 hits share one label.
    EXPECT_EQ(shown(), std::vector{figure(10)});
    // Another family keeps its own colour, and a creep far off its own label.
    hit(second, {0.5f, 0.2f}, SLOW, 1);
    hit(third, {6, 0}, STC, 1);
    EXPECT_EQ(shown(), (std::vector{figure(10), figure(1), figure(1)}));
    // A label takes more only while it is young; then the next hit starts a new one.
    Wait(0.5);
    hit(first, {0, 0}, STC, 2);
    EXPECT_EQ(shown(), std::vector{figure(2)});

    // At the edge of the battlefield the figure stays whole on the screen.
    const Rect view = Camera::MainView();
    hit(second, {view.max.x - 0.1f, 0}, STC, 1);
    const Rect label = numbers.active.back()->GetObject().Find("Label")->WorldRect();
    EXPECT_LE(label.max.x, view.max.x);
    EXPECT_GE(label.min.x, view.min.x);
}

// A kill's coin flies to the counter, which counts it as it lands; a purchase shows the money at once.
TEST_F(Battle, TheCounterCountsACoinWhenItLands) {
    const auto shown = [] { return playtest::Sight::Find("StashUI/Money/Label")->GetComponent<Text>()->GetText(); };
    const auto figure = [](const BigValue& amount) {
        std::string text;
        amount.AppendTo(text);
        return text;
    };
    const BigValue before = Stage().Money();
    Spawn(TowerType::NONE).Damage(1000, TowerType::STC);
    ASSERT_GT(Stage().Money(), before);
    // The newest reward label is the last in the list, so this is the coin of the kill just made.
    const Ref<CreepDamageScript> coin = Level().rewardVisuals->active.back();
    const Vec2 counter = playtest::Sight::Find("StashUI/Money/Icon")->Position();
    // The stage has the money at once; only the counter waits for the coin.
    EXPECT_EQ(shown(), figure(before));
    // After 0.4 s the coin is still flying, and after 0.9 s it has landed.
    Wait(0.4);
    EXPECT_EQ(shown(), figure(before));
    Wait(0.5);
    EXPECT_EQ(shown(), figure(Stage().Money()));
    EXPECT_LT(glm::distance(coin->GetObject().Position(), counter), 0.1f);

    Spawn(TowerType::NONE).Damage(1000, TowerType::STC);
    // Spending while a coin is in the air makes the counter show the true total, which already
    // holds that coin's worth.
    Stage().SpendMoney(1, false);
    EXPECT_EQ(shown(), figure(Stage().Money()));
    Wait(1);
    // The coin has landed by now and must not be counted a second time.
    EXPECT_EQ(shown(), figure(Stage().Money()));
}

TEST_F(Battle, SlowsPushCreepsBackAsFarAsThePortal) {
    CreepScript& creep = Spawn(TowerType::NONE);
    // The creep is let past some corners first, so the push has to carry it back over more than
    // one stretch of the path.
    Await([&] { return creep.state.pointCurrent == 2; });
    Await([&] {
        creep.Slow(3);
        return creep.state.totalDistanceTraveled() <= 0;
    });
    Wait(0.5);
    // Exactly 0: the push stops at the portal and does not run on to a negative distance.
    EXPECT_EQ(creep.state.totalDistanceTraveled(), 0);

    // A creep of the slowing family cannot be stunned. A boss can be slowed but not stunned.
    CreepScript& frostling = Spawn(TowerType::SLOW);
    frostling.Stun(1);
    EXPECT_FALSE(frostling.IsStunned());
    CreepScript& boss = *Level().SpawnBoss(10, 100, 100);
    boss.Slow(0.5f);
    boss.Stun(1);
    EXPECT_TRUE(boss.IsSlowed() && !boss.IsStunned());
}

TEST_F(Battle, RicochetsGoByProgressAlongTheWholePath) {
    // The size is checked first, so the second creep is looked at only when it exists. It must
    // have turned a corner, so the comparison spans more than one stretch of the path.
    Await([] { return Living().size() == 10 && Living()[1]->state.pointCurrent > 0; });
    const auto creeps = Living();
    // 1 asks for the next creep ahead and -1 for the next behind. The first out leads and the
    // tenth comes last, so neither has a target on its outer side.
    EXPECT_EQ(Level().enemies->GetNextRicochetTarget(*creeps[1], 1), creeps[0]);
    EXPECT_FALSE(Level().enemies->GetNextRicochetTarget(*creeps[0], 1));
    EXPECT_EQ(Level().enemies->GetNextRicochetTarget(*creeps[8], -1), creeps[9]);
    EXPECT_FALSE(Level().enemies->GetNextRicochetTarget(*creeps[9], -1));
}

TEST_F(Battle, ATeleporterCostsNoWave) {
    TravelTo("Stage_5");
    CreepScript& creep = Spawn(TowerType::NONE, 1e12);
    // Followed until it walks the first of the island's paths. Ending up on another path must not
    // be taken for getting through, so no loss is counted.
    Await([&] { return creep.Path() == Stage().visualPaths.front(); });
    EXPECT_FALSE(creep.IsDead());
    EXPECT_EQ(Health().waveLosses, 0);
}

TEST_F(Battle, APromisedPoisonTowerTakesItsSpotUnlessThatIsLocked) {
    const auto stash7 = Stage().spots->GetSpot("Stash7");
    Stage().SetNextTower(TowerType::DOT);
    Level().GetNewTower();
    ASSERT_TRUE(stash7->CurrentTower);
    Stage().SetNextTower(TowerType::DOT);
    // Asking for a place is not a plain question: the promised spot is returned although a tower
    // stands there, and that tower is cleared from it.
    EXPECT_EQ(Stage().GetRandomSpawnLocation(), stash7);
    EXPECT_FALSE(stash7->CurrentTower);

    stash7->Lock();
    // The list of unlocked spots is kept, so it has to be worked out again after the lock.
    Stage().spots->RecalcUnlocked(true);
    EXPECT_TRUE(Stage().GetRandomSpawnLocation()->isUnlocked);
}

TEST_F(Battle, ASoldFamilyIsAvoidedOnce) {
    for (const CardID card : {CardID::C_TowerFreeze, CardID::C_TowerPoison, CardID::C_TowerSplash})
        PartsOf(Hub()).cardController->AddCard(card);
    // Clears any promised tower, which would otherwise settle the family and leave nothing to
    // draw.
    Stage().SetNextTower(TowerType::NONE);
    bool cameBack = false;
    for (int i = 0; i < 50; ++i) {
        // Set again before each draw, because one draw uses it up.
        Level().SetSoldTower(TowerType::STC);
        EXPECT_NE(Level().GetRandomTowerCardState()->towerType, TowerType::STC);
    }
    // Nothing is marked as sold any more, so among fifty draws the family should turn up again.
    for (int i = 0; i < 50; ++i) cameBack |= Level().GetRandomTowerCardState()->towerType == TowerType::STC;
    EXPECT_TRUE(cameBack);
}

TEST_F(Battle, BagsDropOnlyWhenDueAndThenCoolDown) {
    BonusPickupBalance& bags = PartsOf(Hub()).gameSettings->Balance().bonusPickup;
    // With every chance at 100 percent, a bag that stays away is held back by a rule and not by
    // luck.
    bags.moneyBagDropChance = bags.towerBagDropChance = bags.mediumCurrencyBagDropChance = Percentage(100);
    const auto bagsAfterKill = [] {
        Spawn(TowerType::NONE).Damage(1000, TowerType::STC);
        return std::tuple{Level().moneyBag->Shown(), Level().rouletteBag->Shown(), Level().mediumCurrencyBag->Shown()};
    };
    // The roulette bag raises the latest tower, so there has to be one.
    Level().GetNewTower();
    EXPECT_EQ(bagsAfterKill(), std::tuple(false, false, false));

    // Reaching wave 16, with 16 waves counted as cleared and the wave set to repeat, makes all
    // three bags due, which they were not at the start.
    JumpTo(16);
    PartsOf(Hub()).achievements->SetCountWavesCleared(16);
    Stage().SetRepeatCurrentWave(true);
    EXPECT_EQ(bagsAfterKill(), std::tuple(true, true, true));

    const BigValue crystals = PartsOf(Hub()).mediumCurrency->MediumCurrency() + bags.mediumCurrencyBagReward;
    Level().OnMoneyBagRewarded();
    Level().OnRouletteBagRewarded();
    Level().OnMediumCurrencyBagRewarded();
    Wait(6);
    EXPECT_EQ(PartsOf(Hub()).mediumCurrency->MediumCurrency(), crystals);
    EXPECT_EQ(Level().towers->GetLatestTower()->Level(), 1 + bags.rouletteBagReward);
    // The chances are still 100 percent, so only the pause after the last bags keeps new ones
    // away.
    EXPECT_EQ(bagsAfterKill(), std::tuple(false, false, false));
}

TEST_F(Battle, ANewKindIsIntroducedBeforeItsWave) {
    // Undoes for the first kind what Quieten did for the whole list.
    PartsOf(Hub()).gameSettings->listWaveInfo.front().shownInfo = false;
    JumpTo(3);
    // The key appears with the introduction, and Await stops there without closing it. From here
    // on only Play is used, since another Await could dismiss the screen.
    Await([] { return PartsOf(Hub()).prefs->HasKey("EnemyInfoShown"); });
    Play("expect \"Bouncer\" 15\nwait 3");
    // While the introduction is open the wave is held; at most one creep is out after three
    // seconds, and the full ten follow once it is closed.
    EXPECT_LE(Living().size(), 1u);
    EXPECT_EQ(PartsOf(Hub()).prefs->GetInt("EnemyInfoShown"), 1);
    Play("tap \"Got it\"\nwait 8");
    EXPECT_EQ(Living().size(), 10u);
}

}  // namespace

}  // namespace game
