/*
 * Runs the game in a simulated launch and checks its services by what they leave behind: lines in
 * the services log, stored preferences and the state of their controllers. A test usually prepares
 * the device, clock, preferences or settings file, launches or skips the tutorial, acts through
 * the hub's parts or a Play script, and then reads the result. Preparation comes before the launch
 * where the game must see it at its start. The log runs on over a relaunch, so a check that a line
 * is absent has to stand before the step that writes it. Two plain tests need no game at all.
 */
#include <fstream>
#include <sstream>

#include "game/base/identity/AdPlacement.h"
#include "game/base/identity/KickstartType.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/HapticController.h"
#include "game/services/device/LocationFilter.h"
#include "game/services/notifications/NotificationController.h"
#include "game/services/notifications/NotificationData.h"
#include "game/services/rating/RateUsController.h"
#include "game/services/remote/ABTestController.h"
#include "game/services/remote/ABTestSettings.h"
#include "game/services/remote/RemoteController.h"
#include "game/ui/screens/InfoScript.h"
#include "platform/Services.h"
#include "support/SkipTutorial.h"

namespace game {

namespace {

class Services : public GameTest {
protected:
    // Current() is null once the battle has been left, so this may be called only while one is
    // open. Ask again after a relaunch instead of keeping the reference.
    static GameController& Hub() { return *HubControls::Current(); }

    // Stands in for the remote server with a file in the data folder. The folder belongs to an
    // open simulation, hence the Open() first. Each call replaces the whole file, and the
    // temporary stream closes at the end of its statement, so the text is on the disk when the
    // method returns.
    void PublishRemoteSettings(std::string_view yaml) {
        if (!simulation.IsOpen()) simulation.Open();
        std::ofstream(platform::Get().app.dataFolder / "remote-settings.yaml") << yaml;
    }
};

TEST_F(Services, VideosAreNamedAndCounted) {
    Launch();
    using enum Analytics::RVLogType;
    // A kickstart logged with -1 must leave no "RV Watched" line, which is checked before any
    // other call can write one.
    Analytics::LogRV(Used, AdPlacement::kickstart, -1);
    EXPECT_FALSE(simulation.LogHolds("RV Watched"));
    Analytics::LogRV(Shown, AdPlacement::doublemoney, 0);
    Analytics::LogRV(Used, AdPlacement::MoneyExtend, 2);
    Analytics::LogRV(Used, AdPlacement::TowerSpeedStart, 0);
    Analytics::LogKickstartRV(Shown, KickstartType::TOWERBOOST);
    // The number is appended only when it is above zero here: MoneyExtend with 2 becomes
    // MoneyExtend2, while TowerSpeedStart with 0 stays bare. The money placements also get the
    // MoneyRV group in front.
    for (const char* line : {"Shown:MoneyRV:MoneyStart", "Used:MoneyRV:MoneyExtend2", "Used:TowerSpeedStart",
                             "Shown:kickstart:TowerBoost"})
        EXPECT_TRUE(simulation.LogHolds(std::string("RewardedVideos:") + line)) << line;
    // Of the five calls above three are Used and two are Shown; the count of 3 shows that an offer
    // merely shown does not add to it.
    EXPECT_EQ(PartsOf(Hub()).prefs->GetInt("Count_RV"), 3);

    // Wave 50 is the last one reported. A health of 1e30 does not fit the integer parameter and is
    // held at 2147483647, the largest 32-bit value.
    EXPECT_FALSE(Analytics::LogWaveHealth(51, 1));
    EXPECT_TRUE(Analytics::LogWaveHealth(50, 1e30));
    EXPECT_TRUE(simulation.LogHolds("Wave50Health Health=2147483647"));
}

// What the local services would have sent is in their log, a line per call, in the order of the calls.
TEST_F(Services, LessonsAndWavesReachThePublisherByNameAndInOrder) {
    Launch();
    // The first launch supplies the events of a new player, the relaunch below those of a
    // returning one; both end up in the same log.
    Play("autoplay 900 until-wave 16");
    Relaunch();
    Play("autoplay 40");
    std::vector<int> guides;
    std::vector<std::string> waves;
    std::ifstream log(platform::Get().app.dataFolder / "services.log");
    for (std::string line; std::getline(log, line);) {
        // A log line starts with four words: time, service, kind and name. Whatever follows the
        // name is ignored here.
        std::istringstream words(line);
        std::string time, service, kind, name;
        words >> time >> service >> kind >> name;
        if (service != "analytics") continue;
        // The prefix "guide" is five characters long, so "guide12" yields 12. Below,
        // "Stage_1_round_Wave_" is nineteen long, which leaves endings such as "success_regular".
        if (kind == "first" && name.starts_with("guide")) guides.push_back(std::stoi(name.substr(5)));
        if (kind == "event" && name.starts_with("Stage_1_round_Wave_")) waves.push_back(name.substr(19));
    }

    // Exactly once over both launches: a lesson reported again after the relaunch would count 2
    // and fail.
    for (int guide = 1; guide <= 27; ++guide) EXPECT_EQ(algo::Count(guides, guide), 1) << "guide" << guide;
    const auto at = [&](int guide) { return algo::Find(guides, guide) - guides.begin(); };
    // Order is checked within a lesson, not between lessons, since the player may meet them in a
    // different sequence. A step missing from the log would get the position past the end, but the
    // count above has already reported it.
    for (const std::vector<int>& lesson : std::vector<std::vector<int>>{
             {1, 2, 3, 6, 7, 8, 9, 10}, {4, 5}, {24, 25, 26, 27}, {19, 20, 21, 22, 23}, {14, 15, 16, 17, 18}})
        for (std::size_t move = 1; move < lesson.size(); ++move)
            EXPECT_LT(at(lesson[move - 1]), at(lesson[move])) << "guide" << lesson[move];

    // Each wave event is followed by its twin for a first launch or a later one.
    ASSERT_EQ(waves.size() % 2, 0u);
    // Once a "_regular" twin has been seen the flag stays set, so a "_new" one after it fails. The
    // loop reads events in pairs, which is why an odd number of them ends the test beforehand.
    bool later = false;
    for (std::size_t i = 0; i < waves.size(); i += 2) {
        const std::string& event = waves[i];
        EXPECT_THAT(event, testing::AnyOf("enter", "success", "fail"));
        later = later || waves[i + 1] == event + "_regular";
        EXPECT_EQ(waves[i + 1], event + (later ? "_regular" : "_new")) << i;
    }
    // Without this a log with nothing but "_new" twins would pass the loop.
    EXPECT_TRUE(later);
    EXPECT_THAT(waves, testing::Contains("success_regular"));
}

TEST_F(Services, PlayTimeAddsUpOverLaunches) {
    Launch();
    Wait(20);
    Relaunch(3600);
    // The 20 seconds waited plus a little around the launches make up the total. The 3600 seconds
    // between the launches must not be in it.
    EXPECT_NEAR(Analytics::State().gameTime, 22.5, 1);
}

TEST_F(Services, RemoteSettingsMayBeAbsentLateOrMalformed) {
    Launch();
    Wait(5);
    DynamicHealth health;
    PartsOf(*AppController::Instance()).remoteSettings->HandleDynamicHealth(health);
    // Nothing has been published and nothing cached yet, so the five seconds are enough for the
    // fetch to give up.
    EXPECT_EQ(PartsOf(*AppController::Instance()).remoteSettings->Status(), RemoteDataStatus::TimedOut_NoCache);
    EXPECT_EQ(health.lossMax, 5);

    // One good and one bad value in the same file: lossMax becomes 7, while "plenty" is no number
    // and leaves percentage.max at 1.4. The bad line does not spoil the good one.
    PublishRemoteSettings("CohortSplit: 30\nDH_lossMax: 7\nDH_percentageMax: plenty\n");
    int updates = 0;
    // The callbacks add 1 and 10 so that the sum tells which of them ran. It ends at 1: a request
    // made while another is under way does not get its own callback called.
    PartsOf(*AppController::Instance()).remoteSettings->ForceUpdate({&Hub(), [&] { ++updates; }});
    PartsOf(*AppController::Instance()).remoteSettings->ForceUpdate({&Hub(), [&] { updates += 10; }});
    Wait(1);
    EXPECT_EQ(updates, 1);
    PartsOf(*AppController::Instance()).remoteSettings->HandleDynamicHealth(health);
    EXPECT_EQ(health.lossMax, 7);
    EXPECT_EQ(health.percentage.max, 1.4f);

    // With the file gone, the 30 read after the relaunch can only come from the cache.
    std::filesystem::remove(platform::Get().app.dataFolder / "remote-settings.yaml");
    Relaunch();
    EXPECT_EQ(PartsOf(*AppController::Instance()).remoteSettings->Status(), RemoteDataStatus::LoadedFromCache);
    EXPECT_EQ(PartsOf(*AppController::Instance()).remoteSettings->CohortSplit(), 30);

    // An absent key keeps a start health beyond the remote integers at the largest of them.
    health.startHealth = BigValue(1e30);
    RemotelySet::GetBigValue("DH_startHealth", health.startHealth);
    EXPECT_EQ(health.startHealth, BigValue(2147483647));
}

TEST_F(Services, AFetchAfterTheBattleIsLeftHarmsNothing) {
    PublishRemoteSettings("DH_lossMax: 7\n");
    SkipTutorial(simulation);
    // The callback is bound to the stage, which goes away with the battle. The first fetch proves
    // that the binding works; the later one arrives when its target is gone.
    PartsOf(*AppController::Instance())
        .remoteSettings->ForceUpdate({PartsOf(Hub()).stageActive, &StageScript::UpdateDynamicHealth});
    Wait(1);
    EXPECT_EQ(PartsOf(Hub()).stageActive->dynamicHealth->lossMax, 7);
    PartsOf(Hub()).run.OpenWorldMap();
    ASSERT_TRUE(WaitUntil([] { return !HubControls::Current(); }, 10));
    // Asked of the platform directly, as there is no hub left to go through. The test passes if
    // the second below goes by without trouble.
    platform::Get().remoteSettings.ForceUpdate();
    Wait(1);
}

TEST_F(Services, CohortsAreDrawnEvenlyAndForgottenAtTheNextStart) {
    Launch();
    ABTestSettings tests;
    tests.runningABTests = {{CohortType::GemsLow}, {CohortType::GemsHigh}};
    std::map<CohortType, int> draws;
    // Two running tests and the control group make three equal outcomes, so 3000 draws give about
    // 1000 each. The standard deviation is near 26, which puts the tolerance of 100 almost four
    // deviations out.
    for (int i = 0; i < 3000; ++i) ++draws[tests.GetCohort()];
    for (const CohortType cohort : {CohortType::GemsLow, CohortType::GemsHigh, CohortType::Control})
        EXPECT_NEAR(draws[cohort], 1000, 100);

    // The stored name is used up by InitializeCohort: it picks the cohort and removes the key. The
    // relaunch therefore finds nothing to restore and the player is in no cohort.
    PartsOf(Hub()).prefs->SetString("AB_Cohort", "GemsLow");
    PartsOf(Hub()).abTestController->InitializeCohort(false);
    EXPECT_EQ(PartsOf(Hub()).abTestController->chosenCohort, CohortType::GemsLow);
    EXPECT_FALSE(PartsOf(Hub()).prefs->HasKey("AB_Cohort"));
    Relaunch();
    EXPECT_EQ(PartsOf(Hub()).run.Cohort(), CohortType::None);
    EXPECT_FALSE(PartsOf(Hub()).abTestController->PlayerIsInACohort());
}

TEST_F(Services, ConsentIsAskedForAroundEuropeOnly) {
    // The offsets lie just outside and just inside the range: -2 and 4 are not asked, -1.5 and 3.5
    // are. The last entry has to be an asked one, because the script after the loop answers the
    // dialog it leaves open.
    for (const auto& [offset, isAsked] : {std::pair{-2.0, false}, {4.0, false}, {-1.5, true}, {3.5, true}}) {
        simulation.Clock().SetUtcOffset(TimeSpan::FromHours(offset));
        KillAndRelaunch();
        Play(isAsked ? "expect \"Your privacy\"" : "expect-no \"Your privacy\"");
    }
    // Back must not dismiss the dialog, or Accept could not be tapped a second later. The answer
    // is kept over a kill.
    Play("back\nwait 1\ntap \"Accept\"\nwait 1\nkill\nwait 4\nexpect-no \"Your privacy\"");
}

TEST_F(Services, TheFirstLessonWaitsForConsent) {
    simulation.Clock().SetUtcOffset(TimeSpan::FromHours(1));
    KillAndRelaunch();
    // BuyHand stays away while the dialog is open and has to turn up within two seconds of the
    // answer.
    Play("expect \"Your privacy\" 3\nwait 2\nexpect-no BuyHand\ntap \"Accept\"\nexpect BuyHand 2");
}

TEST_F(Services, AReviewIsRequestedAtASteadyPace) {
    SkipTutorial(simulation);
    // Copied, because the numbers are needed again after the relaunch.
    const RateUsData pace = *PartsOf(Hub()).gameSettings->rateUs;
    // Makes one call fewer than the minimum. The single call after the relaunch completes it, so
    // the count of runs must outlive the launch.
    for (int i = 1; i < pace.minimumRuns; ++i) PartsOf(Hub()).rateUsController->HandleRateUs();
    EXPECT_FALSE(simulation.LogHolds("review"));
    Relaunch();
    PartsOf(Hub()).rateUsController->HandleRateUs();
    EXPECT_TRUE(simulation.LogHolds("review"));
    EXPECT_EQ(PartsOf(Hub()).prefs->GetInt("rateUsRequestCount"), pace.intervalRuns);
}

TEST_F(Services, ADeviceThatCanVibrateBuzzesForFeedbackWhileThePlayerLetsIt) {
    int buzzes = 0;
    simulation.Open();
    // Installed between Open and Launch, so that the game finds a vibrator when it starts.
    simulation.GetApp().GetServices().GetDevice().SetVibrator([&] { ++buzzes; });
    Launch();
    ASSERT_TRUE(HubControls::HasHapticFeedback(Hub()));
    HubControls::HapticFeedback(Hub(), HapticFeedback::Heavy);
    EXPECT_EQ(buzzes, 1);
    HubControls::HapticToggled(Hub(), false);
    HubControls::HapticFeedback(Hub(), HapticFeedback::Success);
    EXPECT_EQ(buzzes, 1);
}

TEST_F(Services, TheRatingDialogStopsAskingAfterAnAnswer) {
    SkipTutorial(simulation);
    Play("expect Offers 10\nwait 1\nback\nwait 1");
    // "Later" comes first because it leaves the asking enabled for the second round; a rating
    // given there switches it off.
    for (const auto& [taps, asksAgain] : {std::pair{"tap \"Later\"", true}, {"tap Star3\ntap \"Rate\"", false}}) {
        PartsOf(Hub()).rateUsController->StartTask(PartsOf(Hub()).rateUsController->RequestRatingAndroid());
        Play(Format("expect \"Having fun?\" 10\nwait 1\n{0}\nwait 1\nexpect-no \"Having fun?\"", taps));
        EXPECT_EQ(PartsOf(Hub()).prefs->GetBool("rateUsEnabled"), asksAgain);
    }
}

TEST(NotificationIDs, SplitIntoKindAndNumber) {
    using enum CustomNotificationID;
    // A bare number counts as FreeLootbox, an unknown kind becomes Invalid but keeps its number,
    // and a number that cannot be read becomes 0.
    for (const auto& [text, kind, id] : {std::tuple{"DailyDeal:2004", DailyDeal, 2004},
                                         {"17", FreeLootbox, 17},
                                         {"Nonsense:3", Invalid, 3},
                                         {"Generic:x", Generic, 0}}) {
        EXPECT_EQ(SplitIDString(text).kind, kind);
        EXPECT_EQ(SplitIDString(text).id, id);
    }
}

TEST_F(Services, RemindersAreScheduledOnLeavingUnlessSwitchedOff) {
    simulation.Open();
    // Written before the game starts, so the launch already finds the reminders switched off.
    Engine::Current().GetPreferences().SetInt("NotificationsEnabled", 0);
    SkipTutorial(simulation);
    simulation.Away(1);
    EXPECT_FALSE(simulation.LogHolds("notification set"));

    PartsOf(Hub()).notifications->SetNotificationsEnabled(true);
    Wait(1);
    // The repeats are in hours: 24 gives 86400000 ms for 3000 and 48 gives 172800000 ms for 3001.
    // The chest message 3002 follows at 72 hours.
    PartsOf(Hub()).gameSettings->notifications->comeBack.repeats = {{24, Term{"reminderGift"}}, {48, {}}};
    PartsOf(Hub()).offerController->RestartFromStartingPack();
    Frame();
    // The reminder 4000 comes ten minutes before the offer ends: 70 minutes minus 10 are 3600000
    // ms.
    PartsOf(Hub()).offerController->offerEnd = PartsOf(Hub()).clock.Now().AddMinutes(70);
    PartsOf(Hub()).notifications->HandleApplicationPause();
    for (const char* line :
         {"set 3000 delayMs=86400000 title=\"Islekeep\" message=\"The creeps", "set 3001 delayMs=172800000",
          "set 3002 delayMs=259200000 title=\"Islekeep\" message=\"A free chest", "cancel 3006",
          "set 4000 delayMs=3600000", "set 6000"})
        EXPECT_TRUE(simulation.LogHolds(std::string("notification ") + line)) << line;
    EXPECT_FALSE(simulation.LogHolds("notification set 1000"));
    EXPECT_FALSE(simulation.LogHolds("notification set 5000"));
}

// A device that never grants permission and counts how often it was asked. The other calls do
// nothing.
class DeviceWithoutPermission : public INotificationHandler {
public:
    Ref<NotificationController> Controller() const override { return nullptr; }
    void Initialize(NotificationController&, GameClock) override {}
    void RequestPermission() override { ++requests; }
    void ScheduleNotification(DateTime, const BaseNotification&, const NotificationCustomData&) override {}
    void CancelAllLocal() override {}
    bool HasPermission() const override { return false; }
    void CancelNotifications(std::span<const int>) override {}

    int requests = 0;
};

TEST_F(Services, ARefusedPermissionIsAskedForAgainAfterAWeek) {
    SkipTutorial(simulation);
    NotificationController& notifications = *PartsOf(Hub()).notifications;
    EXPECT_FALSE(notifications.ShouldAskForPermission());
    // The controller owns the handler from here on. A relaunch in this test would invalidate both
    // the reference and the cast further down, so time is passed with Skip instead.
    notifications.platform = std::make_unique<DeviceWithoutPermission>();
    LootboxDefinition gift;
    gift.isTimed = true;

    PartsOf(Hub()).run.OnFreeLootbox(gift);
    Play("wait 1\nback\nwait 1\nexpect-log label=no");
    // Six days after the refusal it is still too early; the seventh day makes the next free
    // lootbox bring the question back.
    simulation.Skip(TimeSpan::FromDays(6).TotalSeconds());
    EXPECT_FALSE(notifications.ShouldAskForPermission());
    simulation.Skip(TimeSpan::FromDays(1).TotalSeconds());
    PartsOf(Hub()).run.OnFreeLootbox(gift);
    Play("wait 1\ntap \"Yes, please\"\nwait 1\nexpect-log label=yes");
    EXPECT_EQ(static_cast<DeviceWithoutPermission&>(*notifications.platform).requests, 1);
    EXPECT_TRUE(PartsOf(Hub()).IsCanShowTuto);
}

TEST(LocationFilter, KeepsAVerdictOfInside) {
    LocationFilter filter;
    LocationFilter::DetectZone zone;
    // One filter serves all three rows, so their order matters: hour 13 lies inside the zone and
    // turns the verdict true, and hour 12, outside again, does not turn it back.
    for (const auto& [hours, isInside, verdict] : {std::tuple{-4, false, false}, {13, true, true}, {12, false, true}}) {
        filter.LastTimezone = hours;
        EXPECT_EQ(filter.CheckTimeZone(zone), isInside);
        EXPECT_EQ(filter.Verdict(), verdict);
    }
}

}  // namespace

}  // namespace game
