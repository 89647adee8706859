#include "engine/storage/Preferences.h"
#include "game/base/PersistedBehaviour.h"
#include "game/base/components/LoadNextSceneAfter.h"
#include "game/base/settings/PremiumShopData.h"
#include "game/base/values/GameTimer.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/cards/collection/CardController.h"
#include "game/core/HubFixture.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/HubSavers.h"
#include "game/hub/SaveWriter.h"
#include "game/hub/UIController.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/hub/app/GotoScene.h"
#include "game/hub/app/SplashScreenFade.h"
#include "game/persistence/SavedRecords.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/Boosts.h"
#include "game/services/ads/IAdController.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/remote/RemotelySet.h"
#include "game/ui/hud/FoldOutMenuUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/world/IslandState.h"
#include "support/SkipTutorial.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using PlayerState = PlayerController::PlayerState;
using TheHub = HubFixture;
using TheProfile = HubFixture;
using TheLaunch = GameTest;

TEST_F(TheHub, EveryPersistedControllerIsSavedByTheHubAndSetUpByTheRestart) {
    const auto persisted = FindAll<PersistedBehaviour>();
    ASSERT_FALSE(persisted.empty());
    for (const Ref<PersistedBehaviour>& controller : persisted) {
        const std::string_view key = controller->PersistedFieldName();
        EXPECT_TRUE(algo::AnyOf(HubSavers(), [&](const HubSaver& saver) { return saver.key == key; }))
            << "nothing saves " << key;
        EXPECT_TRUE(controller->HasHub()) << "the restart does not set up " << key;
    }
}

TEST_F(TheHub, EveryKindOfSavedRecordHasAWriter) {
    // Written as they change rather than by every save: the islands, their money, the notices and the remote
    // settings; the event island's record is the stage's. The shop levels are only read, from older saves.
    const std::set<const Type*> writtenElsewhere = {
        &TypeOf<IslandState>(), &TypeOf<BigValue>(),           &TypeOf<NotificationController::NotificationState>(),
        &TypeOf<RemotelySet>(), &TypeOf<BossAutoSpawnState>(), &TypeOf<PremiumShopLevels>()};
    for (const TypeGetter kind : SavedRecords::Kinds()) {
        const bool saved =
            algo::AnyOf(HubSavers(), [&](const HubSaver& saver) { return saver.kind && &saver.kind() == &kind(); });
        EXPECT_NE(saved, writtenElsewhere.contains(&kind())) << kind().name;
    }
}

TEST_F(TheHub, CountsLaunchesAndLongAbsences) {
    EXPECT_TRUE(PartsOf(Hub()).run.IsRunning() && HubControls::IsFirstTimePlaying(WholeHub()));
    EXPECT_EQ(PartsOf(Hub()).run.Cohort(), CohortType::None);
    EXPECT_THAT((std::array{PartsOf(Hub()).launches.LaunchCount(), PartsOf(Hub()).launches.RunsPlayed(),
                            PartsOf(Hub()).launches.GameCount()}),
                ElementsAre(1, 1, 1));
    simulation.Away(4 * 60);
    EXPECT_EQ(PartsOf(Hub()).launches.LaunchCount(), 1);
    simulation.Away(6 * 60);
    EXPECT_EQ(PartsOf(Hub()).launches.LaunchCount(), 2);
    Relaunch();
    EXPECT_FALSE(HubControls::IsFirstTimePlaying(WholeHub()));
    EXPECT_THAT((std::array{PartsOf(Hub()).launches.LaunchCount(), PartsOf(Hub()).launches.RunsPlayed(),
                            PartsOf(Hub()).launches.GameCount()}),
                ElementsAre(3, 2, 2));
}

TEST_F(TheHub, SavesEveryTenSeconds) {
    Player().SetName("Early");
    Wait(10);
    Player().SetName("Late");
    Wait(5);
    KillAndRelaunch();
    EXPECT_EQ(Player().Username(), "Early");
}

TEST_F(TheHub, AWriterThatWasNeverPreparedWritesNothing) {
    Player().SetName("Unsaved");
    SaveWriter unprepared;
    unprepared.Save(WholeHub(), false);
    unprepared.WriteTimers(PartsOf(Hub()).ads->boosts);
    unprepared.FlushPreferences();
    EXPECT_THAT(simulation.TakeErrors(), ElementsAre(HasSubstr("before it was prepared")));
    KillAndRelaunch();
    EXPECT_NE(Player().Username(), "Unsaved");
}

TEST_F(TheHub, AKillRightAfterAPauseLosesNothing) {
    PartsOf(Hub()).economy->GainMoney(5000);
    const BigValue money = PartsOf(Hub()).stageActive->Money();
    Player().SetName("Paused");
    Engine::Current().SetPaused(true);
    KillAndRelaunch();
    EXPECT_EQ(Player().Username(), "Paused");
    EXPECT_EQ(PartsOf(Hub()).stageActive->Money(), money);
}

TEST_F(TheHub, AQuitInTheBackgroundKeepsTheAbsence) {
    Engine::Current().SetPaused(true);
    const std::string leftAt = Saved("lastTimeOnline");
    simulation.Skip(3600);
    simulation.Quit();
    simulation.Open();
    EXPECT_EQ(Saved("lastTimeOnline"), leftAt);
}

TEST_F(TheLaunch, AQuitBeforeTheStartKeepsTheBoostTimers) {
    simulation.Open();
    Engine::Current().GetPreferences().SetFloat("MoneyBoostTime", 500);
    simulation.Launch();
    ASSERT_TRUE(WaitUntil([] { return HubControls::Current() != nullptr; }, 5));
    ASSERT_FALSE(PartsOf(*HubControls::Current()).initialized);
    simulation.Quit();
    simulation.Open();
    EXPECT_EQ(Engine::Current().GetPreferences().GetFloat("MoneyBoostTime"), 500);
}

TEST_F(TheLaunch, TheFirstIslandIsBuiltWhileTheLogoShowsSoTheHubsStartOnlyHandsItOver) {
    const auto builtIslands = [] {
        std::vector<std::string> ids;
        for (const Object* root : Engine::Current().GetWorld().TemplateRoot().Children())
            if (root->Name().starts_with("Stage_")) ids.push_back(root->Name());
        return ids;
    };
    simulation.Launch();
    ASSERT_TRUE(WaitUntil([] { return Find<LoadNextSceneAfter>() != nullptr; }, 1));
    ASSERT_TRUE(WaitUntil([&] { return !builtIslands().empty(); }, 0.7));
    EXPECT_EQ(HubControls::Current(), nullptr) << "built only once the battle had opened";
    EXPECT_THAT(builtIslands(), ElementsAre("Stage_1"));
    ASSERT_TRUE(WaitUntil([] { return HubControls::Current() && PartsOf(*HubControls::Current()).initialized; }, 5));
    EXPECT_THAT(builtIslands(), ElementsAre("Stage_1"));
}

// The battle scene's build and each template's are long frames on a slow device: never two in one.
TEST_F(TheLaunch, TheTemplatesBuiltAheadEachTakeAFrameAfterTheBattleScenesBuild) {
    const auto islandBuilt = [] {
        return algo::AnyOf(Engine::Current().GetWorld().TemplateRoot().Children(),
                           [](const Object* root) { return root->Name() == "Stage_1"; });
    };
    simulation.Launch();
    int frame = 0, sceneBuiltAt = -1, islandBuiltAt = -1;
    for (; frame < 120 && islandBuiltAt < 0; ++frame) {
        Frame();
        if (sceneBuiltAt < 0 && Scenes::IsBuiltAhead("MainGame")) sceneBuiltAt = frame;
        if (islandBuiltAt < 0 && islandBuilt()) islandBuiltAt = frame;
    }
    ASSERT_GE(sceneBuiltAt, 0);
    ASSERT_GE(islandBuiltAt, 0);
    EXPECT_GT(islandBuiltAt, sceneBuiltAt);
}

// A slow device that saw the whole delay before the start leaves the launch no frame for the templates ahead: the
// hub then starts as soon as it can and builds what its start uses as it goes. Spreading those builds over frames
// of their own would add a slow device's whole frames to the wait for play, all of them under the logo. After a web
// page's loading screen that is at the end of the frame that opened the battle, which the logo covers whole.
TEST_F(TheLaunch, WithNoFrameLeftForTheTemplatesTheHubStartsInTheFrameThatOpensIt) {
    const auto started = [] { return HubControls::Current() && PartsOf(*HubControls::Current()).initialized; };
    simulation.Options().app.splashSeenBefore = 5;
    simulation.Launch();
    int openedAt = -1, startedAt = -1;
    for (int frame = 0; frame < 40 && startedAt < 0; ++frame) {
        constexpr float kSlowFrame = 0.3f;
        simulation.GetApp().Frame(kSlowFrame);
        if (openedAt < 0 && HubControls::Current()) openedAt = frame;
        if (started()) startedAt = frame;
    }
    ASSERT_GE(openedAt, 0);
    ASSERT_GE(startedAt, 0);
    EXPECT_EQ(startedAt, openedAt);
    EXPECT_TRUE(PartsOf(*HubControls::Current()).stageActive);
}

// A first launch on a slow device, one frame at a time from the hub's start to a tap at once in the frame after it.
class TheSlowLaunch : public TheLaunch {
protected:
    struct Seen {
        bool coversTheStart = false;
        bool savedInTheStart = false;
        float alphaInTheStart = 0;
        float alphaInTheFrameAfter = 0;
        bool savedInTheFrameAfter = false;
        bool boughtAtOnce = false;
    };

    Seen Launch(double splashSeenBefore) {
        simulation.Options().app.splashSeenBefore = splashSeenBefore;
        simulation.Launch();
        constexpr float kSlowFrame = 0.3f;
        const auto started = [] { return HubControls::Current() && PartsOf(*HubControls::Current()).initialized; };
        // The whole save, encoded, as the store holds it.
        const auto save = [] { return Engine::Current().GetPreferences().GetString("Secrets"); };
        std::string savedBeforeTheStart;
        for (int frame = 0; frame < 600 && !started(); ++frame) {
            savedBeforeTheStart = save();
            simulation.GetApp().Frame(kSlowFrame);
        }
        const auto logoAlpha = [] {
            return SplashScreenFade::Instance()->GetObject().Find("Logo")->GetComponent<Graphic>()->color.a;
        };
        Seen seen;
        if (!started() || !SplashScreenFade::HasInstance()) return seen;
        seen.coversTheStart = SplashScreenFade::Covers();
        seen.alphaInTheStart = logoAlpha();
        const std::string savedByTheStart = save();
        seen.savedInTheStart = savedByTheStart != savedBeforeTheStart;
        simulation.GetApp().Frame(kSlowFrame);
        seen.alphaInTheFrameAfter = logoAlpha();
        seen.savedInTheFrameAfter = save() != savedByTheStart;
        const BigValue money = PartsOf(*HubControls::Current()).stageActive->Money();
        Play("tap BuySize/Buy\nwait 0.5");
        seen.boughtAtOnce = PartsOf(*HubControls::Current()).stageActive->Money() != money;
        return seen;
    }
};

// After a web page's loading screen, the hub's start, one long frame on a slow phone, is drawn under the logo whole,
// and the first frame of play a player sees is the next one: the fade begins there, looking as it would have begun
// in the start's frame (the slow frame counts as a tenth of a second, a quarter of the fade), and the save that the
// start leaves to the next frame is written before it. A tap at once, in the first frame of play, buys the tower.
TEST_F(TheSlowLaunch, AfterAPagesSplashTheLogoCoversTheHubsStartWholeAndFadesFromTheNextFrame) {
    const Seen seen = Launch(5);
    EXPECT_TRUE(seen.coversTheStart);
    EXPECT_FLOAT_EQ(seen.alphaInTheStart, 1);
    EXPECT_FLOAT_EQ(seen.alphaInTheFrameAfter, 0.75f);
    EXPECT_TRUE(seen.savedInTheStart);
    EXPECT_FALSE(seen.savedInTheFrameAfter);
    EXPECT_TRUE(seen.boughtAtOnce);
}

// Without a page before it the fade begins in the start's own frame, which leaves the save to the next, as it
// always has.
TEST_F(TheSlowLaunch, WithoutAPageTheLogoFadesFromTheHubsStartAndTheSaveFollowsInTheNextFrame) {
    const Seen seen = Launch(0);
    EXPECT_FALSE(seen.coversTheStart);
    EXPECT_FLOAT_EQ(seen.alphaInTheStart, 0.75f);
    EXPECT_TRUE(seen.savedInTheFrameAfter);
    EXPECT_TRUE(seen.boughtAtOnce);
}

TEST_F(TheLaunch, LoadsTheBattleOnceHoweverOftenItIsAskedTo) {
    simulation.Launch();
    ASSERT_TRUE(WaitUntil([] { return Find<LoadNextSceneAfter>() != nullptr; }, 1));
    for (int i = 0; i < 3; ++i) {
        Find<LoadNextSceneAfter>()->GoNow();
        Frame();
    }
    Wait(4);
    EXPECT_EQ(PartsOf(*HubControls::Current()).launches.RunsPlayed(), 1);
}

// A web page's loading screen shows the same logo while the game comes: however briefly the player saw it there,
// the logo's delay and the load's short wait after it are served, and the battle opens as soon as its scene is built.
TEST_F(TheLaunch, AfterAPagesSplashHoweverShortTheBattleOpensOnceItsSceneIsBuilt) {
    const auto framesUntilTheBattle = [&](double seenBefore) {
        simulation.Kill();
        simulation.Options().app.splashSeenBefore = seenBefore;
        simulation.Launch();
        int frames = 0;
        for (; Scenes::ActiveName() != "MainGame" && frames < 600; ++frames) Frame();
        return frames;
    };
    // Without a page the delay alone is 48 frames at 60 a second.
    EXPECT_GT(framesUntilTheBattle(0), 48);
    // After the launch's first frame: one that asks for the battle, one that builds its scene, one that opens it.
    constexpr int kFramesToTheBattle = 3;
    for (const double seenBefore : {0.05, 0.5, 5.0})
        EXPECT_EQ(framesUntilTheBattle(seenBefore), kFramesToTheBattle) << seenBefore;
}

// However long the splash before the start, the battle scene is built in a frame of its own before the frame that
// opens it, so that no frame holds both.
TEST_F(TheLaunch, TheBattleScenesBuildKeepsAFrameOfItsOwnHoweverLongTheSplashWasSeen) {
    for (const double seenBefore : {0.0, 0.5, 5.0}) {
        simulation.Kill();
        simulation.Options().app.splashSeenBefore = seenBefore;
        simulation.Launch();
        int frame = 0, builtAt = -1;
        for (; Scenes::ActiveName() != "MainGame" && frame < 600; ++frame) {
            Frame();
            if (builtAt < 0 && Scenes::IsBuiltAhead("MainGame")) builtAt = frame;
        }
        ASSERT_EQ(Scenes::ActiveName(), "MainGame") << seenBefore;
        EXPECT_GE(builtAt, 0) << seenBefore;
        EXPECT_LT(builtAt, frame - 1) << seenBefore;
    }
}

// A launch after another in the same process, as a restart from the save is, brings a logo of its own, which covers
// the screen until its own fade begins, whatever became of the one before.
TEST_F(TheLaunch, EachLaunchsLogoCoversTheScreenUntilItsOwnFadeBegins) {
    for (int launch = 1; launch <= 2; ++launch) {
        simulation.Kill();
        simulation.Launch();
        ASSERT_TRUE(WaitUntil([] { return SplashScreenFade::HasInstance(); }, 1)) << launch;
        EXPECT_TRUE(SplashScreenFade::Covers()) << launch;
        ASSERT_TRUE(WaitUntil([] { return !SplashScreenFade::Covers(); }, 10)) << launch;
        EXPECT_EQ(Scenes::ActiveName(), "MainGame") << launch;
        EXPECT_TRUE(SplashScreenFade::HasInstance()) << "fading on launch " << launch;
        Wait(2);
        EXPECT_FALSE(SplashScreenFade::HasInstance()) << launch;
    }
}

// A restart of the battle while the logo fades asks for the fade again: the one fade runs its course, the logo
// growing fainter frame by frame, and goes when that fade ends, not when a later one would.
TEST_F(TheLaunch, ARestartWhileTheLogoFadesLeavesItsOneFadeAsItWas) {
    simulation.Launch();
    ASSERT_TRUE(WaitUntil([] { return HubControls::Current() && PartsOf(*HubControls::Current()).initialized; }, 10));
    ASSERT_TRUE(SplashScreenFade::HasInstance());
    const Ref<SplashScreenFade> splash = SplashScreenFade::Instance();
    const Ref<Graphic> logo = splash->GetObject().Find("Logo")->GetComponent<Graphic>();
    // The launch scene's fade takes 0.4 s, 24 frames; the restart comes a quarter of the way in.
    constexpr int kFadeFrames = 24;
    constexpr int kRestartAt = kFadeFrames / 4;
    std::vector<float> alphas{logo->color.a};
    for (int frame = 0; frame < kRestartAt; ++frame) {
        Frame();
        alphas.push_back(logo->color.a);
    }
    PartsOf(*HubControls::Current()).uiController->RestartGame();
    int framesLeft = 0;
    for (; splash && framesLeft < 2 * kFadeFrames; ++framesLeft) {
        alphas.push_back(logo->color.a);
        Frame();
    }
    EXPECT_FALSE(splash) << "still there " << framesLeft << " frames after the restart";
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend())) << testing::PrintToString(alphas);
    EXPECT_NEAR(framesLeft, kFadeFrames - kRestartAt, 1);
    EXPECT_FLOAT_EQ(alphas.back(), 0);
}

// Only the start under the logo comes at the end of the frame that opens the battle. A later one, a save loaded or
// the battle opened again, has no logo over it: it comes in the frame after its scene, as it does without a page.
TEST_F(TheLaunch, ALaterStartOfTheHubComesInTheFrameAfterItsSceneHoweverLongThePagesSplash) {
    for (const double seenBefore : {0.0, 5.0}) {
        simulation.Kill();
        simulation.Options().app.splashSeenBefore = seenBefore;
        Launch();
        ASSERT_FALSE(SplashScreenFade::HasInstance()) << seenBefore;
        const Ref<GameController> first = HubControls::Current();
        ASSERT_TRUE(first && PartsOf(*first).initialized) << seenBefore;
        Scenes::Load(Scenes::ActiveName());
        for (int frame = 0; frame < 5 && first; ++frame) Frame();
        ASSERT_FALSE(first) << seenBefore;
        const Ref<GameController> later = HubControls::Current();
        ASSERT_TRUE(later) << seenBefore;
        EXPECT_FALSE(PartsOf(*later).initialized) << "started in its scene's frame, after a splash of " << seenBefore;
        Frame();
        EXPECT_TRUE(PartsOf(*later).initialized) << seenBefore;
    }
}

TEST_F(TheHub, TheOfferTriggerStartsAtTheIslandsVisitedAndIsThenLeftAlone) {
    EXPECT_EQ(PartsOf(Hub()).offerController->NextOfferTrigger(), 1);
    PartsOf(Hub()).offerController->SetOfferTrigger(4);
    Relaunch();
    EXPECT_EQ(PartsOf(Hub()).offerController->NextOfferTrigger(), 4);
}

TEST_F(TheHub, KeepsAWaveRewardThatTheStartPays) {
    const BigValue before = PartsOf(Hub()).mediumCurrency->MediumCurrency();
    const WaveRewardPattern pattern = PartsOf(Hub()).gameSettings->Balance().waves.rewardPatternNormal;
    RelaunchWith([&] { Edit<PlayerState>("PlayerState", [&](auto& state) { state.wave = pattern.startOffset; }); });
    EXPECT_EQ(PartsOf(Hub()).mediumCurrency->MediumCurrency(), before + pattern.rewardPattern.front().mediumCurrency);
}

TEST_F(TheHub, ABoughtLootboxSurvivesLeavingAtOnce) {
    PartsOf(Hub()).economy->OnIapLootboxPurchase(LootBoxType::Master);
    Relaunch();
    EXPECT_EQ(Player().LootboxQueueCount(), 1);
}

TEST_F(TheHub, AnUnknownStageFallsBackWithoutForgettingIt) {
    Allow("There is no stage 'Stage_99'");
    RelaunchWith([] { Edit<PlayerState>("PlayerState", [](auto& state) { state.currentStage = "Stage_99"; }); });
    EXPECT_EQ(PartsOf(Hub()).stageActive->StageName(), "Stage_1");
    PartsOf(Hub()).run.SaveAll();
    EXPECT_THAT(Saved("PlayerState"), HasSubstr("Stage_99"));
}

TEST_F(TheHub, WithoutTowerStatesNoTowerIsUnlocked) {
    auto& states = PartsOf(Hub()).towerStateController->towerStates;
    const auto kept = std::exchange(states, {});
    HubControls::UnlockFirstTower(WholeHub());
    EXPECT_FALSE(HubControls::DidUnlockFirstTower(WholeHub()));
    EXPECT_TRUE(simulation.LogHolds("ISSUE"));
    states = kept;
}

TEST_F(TheHub, ReadsAsEmptyOnTheWorldMapWhileTheStoresGoOn) {
    Player().SetName("Sailor");
    PartsOf(Hub()).run.OpenWorldMap();
    PartsOf(Hub()).run.OpenWorldMap();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "WorldMap"; }, 2));
    Wait(1);
    EXPECT_FALSE(HubControls::Current() || PartsOf(*AppController::Instance()).gameController);
    EXPECT_EQ(SaveGame().GetObject<PlayerState>("PlayerState")->username, "Sailor");

    Scenes::Load("MainGame");
    Wait(1);
    EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());
    EXPECT_EQ(PartsOf(Hub()).launches.RunsPlayed(), 2);
    EXPECT_EQ(FindAll<AppController>().size(), 1u);
}

TEST_F(TheHub, ARestartKeepsUnsavedProgressAndOneStage) {
    Player().SetName("Unsaved");
    PartsOf(Hub()).uiController->PauseGame();
    PartsOf(Hub()).uiController->RestartGame();
    Wait(1);
    EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());
    EXPECT_EQ(PartsOf(Hub()).run.Cohort(), CohortType::Control);
    EXPECT_EQ(Player().Username(), "Unsaved");
    EXPECT_EQ(FindAll<StageScript>().size(), 1u);
}

TEST_F(TheHub, GameTimeStandsStillUnderLessonsScreensAndPauses) {
    const auto secondsPlayedInOne = [this] {
        const float before = PartsOf(Hub()).run.GameTime();
        Wait(1);
        return PartsOf(Hub()).run.GameTime() - before;
    };
    EXPECT_EQ(secondsPlayedInOne(), 0);
    SkipTutorial(simulation);
    // Past whatever greets the player.
    Wait(2);
    PartsOf(Hub()).run.CloseInfoBox();
    EXPECT_NEAR(secondsPlayedInOne(), 1, 0.02);
    PartsOf(Hub()).run.OpenInfoBox();
    EXPECT_EQ(secondsPlayedInOne(), 0);
    PartsOf(Hub()).run.CloseInfoBox();
    PartsOf(Hub()).run.PauseGame();
    EXPECT_EQ(secondsPlayedInOne(), 0);
}

TEST_F(TheHub, EachReasonHoldsTheBattleUntilItEnds) {
    SkipTutorial(simulation);
    Wait(2);
    PartsOf(Hub()).run.CloseInfoBox();
    ASSERT_FALSE(PartsOf(Hub()).run.GameOnHold());
    const std::vector<std::pair<std::string_view, std::pair<std::function<void()>, std::function<void()>>>> reasons{
        {"info box", {[] { PartsOf(Hub()).run.OpenInfoBox(); }, [] { PartsOf(Hub()).run.CloseInfoBox(); }}},
        {"pause", {[] { PartsOf(Hub()).run.PauseGame(); }, [] { PartsOf(Hub()).run.UnpauseGame(); }}},
        {"waiting overlay",
         {[] { PartsOf(*AppController::Instance()).adController->StartWaitingForAd({}); },
          [] { PartsOf(*AppController::Instance()).adController->StopWaitingForAd(); }}},
        {"menu folded out",
         {[] { PartsOf(Hub()).inGameMenu->foldOutMenu->Open(); },
          [] { PartsOf(Hub()).inGameMenu->foldOutMenu->Close(); }}},
    };
    for (const auto& [reason, startAndEnd] : reasons) {
        startAndEnd.first();
        EXPECT_TRUE(PartsOf(Hub()).run.GameOnHold()) << reason;
        EXPECT_TRUE(PartsOf(Hub()).run.GameOnHoldOrTutorial()) << reason;
        startAndEnd.second();
        EXPECT_FALSE(PartsOf(Hub()).run.GameOnHold()) << reason;
        EXPECT_FALSE(PartsOf(Hub()).run.GameOnHoldOrTutorial()) << reason;
    }
}

TEST_F(TheHub, AGameOverIsAnnouncedOnceAndTheHudRootStartsAgain) {
    std::vector<float> announced;
    PartsOf(Hub()).onGameOver.AddListener(Action<float>::Unowned([&](float time) { announced.push_back(time); }));
    PartsOf(Hub()).run.SetGameTime(42);
    PartsOf(Hub()).run.GameOver();
    PartsOf(Hub()).run.GameOver();
    EXPECT_THAT(announced, ElementsAre(42));
    EXPECT_TRUE(PartsOf(Hub()).run.IsNotRunning());
    HubControls::DelayedReset(Hub());
    EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());

    PartsOf(Hub()).run.GameOver();
    PartsOf(Hub()).uiController->GameOver();
    Wait(PartsOf(Hub()).gameSettings->resetDelay - 0.1f);
    EXPECT_TRUE(PartsOf(Hub()).run.IsGameOver());
    Wait(0.2);
    EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());
    EXPECT_EQ(PartsOf(Hub()).run.Cohort(), CohortType::Control);
}

TEST_F(TheHub, TheInGameMenuHidesWithAPauseAndShowsAgain) {
    PartsOf(Hub()).uiController->PauseGame();
    EXPECT_FALSE(PartsOf(Hub()).inGameMenu->IsActiveSelf());
    PartsOf(Hub()).uiController->ShowInGameMenu();
    EXPECT_TRUE(PartsOf(Hub()).inGameMenu->IsActiveSelf() && PartsOf(Hub()).run.IsPaused());
}

TEST_F(TheHub, AGameTimerRunsOnPlayTimeAndStaysDone) {
    GameTimer timer(1);
    PartsOf(Hub()).run.SetGameTime(100);
    timer.Start();
    Wait(2);
    PartsOf(Hub()).run.SetGameTime(100.5f);
    EXPECT_FALSE(timer.IsDone());
    PartsOf(Hub()).run.SetGameTime(101.5f);
    EXPECT_TRUE(timer.IsDone());
    PartsOf(Hub()).run.SetGameTime(50);
    EXPECT_TRUE(timer.IsDone());
}

TEST_F(TheHub, OffersTheCardsOfUnlockedTowerTypesOnly) {
    const auto isUnlocked = [](TowerType type) {
        const auto& states = PartsOf(Hub()).towerStateController->towerStates;
        return algo::AnyOf(states, [&](const auto& state) { return state.type == type && state.isUnlocked; });
    };
    const auto& available = PartsOf(Hub()).cardController->availableTowerCards;
    const auto unlocked = HubControls::GetUnlockedTowers(WholeHub());
    EXPECT_FALSE(unlocked.empty());
    EXPECT_TRUE(algo::AllOf(unlocked, [&](const auto& card) { return isUnlocked(card->type); }));
    EXPECT_EQ(unlocked.size(), algo::CountIf(available, [&](const auto& card) { return isUnlocked(card->type); }));
}

TEST_F(TheHub, GoesStraightToAnotherScene) {
    PartsOf(Hub()).goToScene->GotoDirect("WorldMap");
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "WorldMap"; }, 1));
}

TEST_F(TheHub, NextFrameCallsRunInOrderPastAFailure) {
    std::string order;
    const auto queue = [](std::function<void()> call) {
        PartsOf(Hub()).run.CallNextFrame("Tidy", {&Hub(), std::move(call)});
    };
    queue([&] { queue([&] { order += 'c'; }), order += 'a'; });
    queue([] { throw std::runtime_error("broken"); });
    queue([&] { order += 'b'; });
    Allow("Could not execute a delayed call: Tidy on " + Hub().Name() + ", due to: broken");
    Frame();
    EXPECT_EQ(order, "abc");
    Frame();
    EXPECT_EQ(order, "abc");
}

TEST_F(TheProfile, LootboxQueue) {
    Player().AddLootboxName("Retired_Timed_Timed");
    Player().AddLootboxTimed(LootBoxType::Gift);
    Allow("Could not find a valid box for: Retired");
    EXPECT_FALSE(Player().GrabLootbox());

    const auto gift = Player().GrabLootbox();
    ASSERT_TRUE(gift && gift->isTimed);
    EXPECT_EQ(Player().LootboxQueueCount(), 1);
    EXPECT_TRUE(Player().ConsumeLootbox(*gift));
    EXPECT_FALSE(Player().ConsumeLootbox(*gift));
    EXPECT_EQ(Player().GiftBoxedOpened(), 1);

    Player().AddLootbox(LootBoxType::Beginner);
    Player().AddLootbox(LootBoxType::Beginner);
    const auto first = Player().GrabLootbox();
    Player().ConsumeLootbox(*first);
    const auto second = Player().GrabLootbox();
    EXPECT_NE(first, second);
    Player().MarkCorruptedBox(*second);

    PartsOf(Hub()).run.SaveAll();
    const PlayerState state = *SaveGame().GetObject<PlayerState>("PlayerState");
    EXPECT_FALSE(state.lootboxes);
    EXPECT_THAT(*state.invalidBoxes, ElementsAre("Retired"));
    EXPECT_THAT(*state.corruptedBoxes, ElementsAre(second->name));
}

// A name that no chest answers to leaves the queue, and the queue stays in the save even when that empties it.
TEST_F(TheProfile, AnUnknownLootboxLeavesAnEmptyQueueBehind) {
    ASSERT_EQ(Player().LootboxQueueCount(), 0);
    Player().AddLootboxName("Retired");
    Allow("Could not find a valid box for: Retired");
    EXPECT_FALSE(Player().GrabLootbox());
    EXPECT_FALSE(Player().HasLootboxToOpen());

    PartsOf(Hub()).run.SaveAll();
    const PlayerState state = *SaveGame().GetObject<PlayerState>("PlayerState");
    ASSERT_TRUE(state.lootboxes);
    EXPECT_THAT(*state.lootboxes, IsEmpty());
    EXPECT_THAT(*state.invalidBoxes, ElementsAre("Retired"));
}

TEST_F(TheProfile, UnusedAutoMergeTimeIsKept) {
    const DateTime now = PartsOf(Hub()).clock.Now();
    Player().AddAutoMergeTime(now, TimeSpan::FromMinutes(2), false);
    Player().AddAutoMergeTime(now, TimeSpan::FromMinutes(5), true);
    EXPECT_EQ(Player().AutoMergeUntil(), now.AddMinutes(7));
    Player().AddAutoMergeTime(now.AddMinutes(60), TimeSpan::FromMinutes(5), false);
    EXPECT_EQ(Player().AutoMergeUntil(), now.AddMinutes(65));
}

// The cohort chosen on the command line holds until the game quits, through every restart.
class TheCohortOverride : public HubFixture {
protected:
    void SetUp() override {
        simulation.Options().app.cohort = "StageTournament";
        HubFixture::SetUp();
    }
};

TEST_F(TheCohortOverride, OutlastsARestartThatResetsTheGame) {
    EXPECT_EQ(PartsOf(Hub()).gameState->cohort, CohortType::StageTournament);
    HubControls::Restart(WholeHub(), true);
    EXPECT_EQ(PartsOf(Hub()).gameState->cohort, CohortType::StageTournament);
}

TEST_F(TheHub, ARestartThatResetsTheGameGoesBackToTheControlCohort) {
    PartsOf(Hub()).gameState->cohort = CohortType::StageTournament;
    HubControls::Restart(WholeHub(), true);
    EXPECT_EQ(PartsOf(Hub()).gameState->cohort, CohortType::Control);
}

}  // namespace
}  // namespace game
