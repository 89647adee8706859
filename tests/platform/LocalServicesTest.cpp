/*
 * Drives the local ads, store, analytics, remote settings and clock through the interfaces in
 * Services, and checks what comes back. Videos, purchases and remote settings are answered in a
 * later local->Step rather than in the call itself. Answers, trace lines and log lines gather in
 * vectors for the tests to compare or search. A new Launch replaces the services but keeps the
 * folder, preferences and clock, so state carries over between launches through those.
 */
#include "platform/local/LocalServices.h"

#include <gmock/gmock.h>

#include "engine/storage/TemporaryFolder.h"
#include "platform/local/LocalRemoteSettings.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using enum VaskelVideoStatus;

struct Listener : engine::Tracked {
    void Hear() { ++heard; }
    int heard = 0;
};

class LocalServicesTest : public testing::Test {
protected:
    LocalServicesTest() { Launch(); }

    void Launch() {
        // emplace destroys the old services before it builds the new ones, so references taken
        // from Game() earlier must not be used after a launch.
        local.emplace(folder.Path(), preferences, clock);
        local->SetTrace([this](std::string_view line) { trace.emplace_back(line); });
    }
    Services& Game() { return local->GetServices(); }
    void ShowVideo() {
        Game().ads.ShowVideo([this](VaskelVideoStatus status) { statuses.push_back(status); });
    }
    void WriteRemoteSettings(std::string_view text) {
        engine::WriteFileAtomically(folder.Path() / "remote-settings.yaml", text, engine::Durability::Unsynced);
    }

    const DateTime start{2026, 1, 5};
    engine::TemporaryFolder folder;
    engine::Preferences preferences{folder.Path(), engine::Durability::Unsynced};
    engine::ManualClock clock{start};
    std::optional<LocalServices> local;
    std::vector<std::string> trace;
    std::vector<VaskelVideoStatus> statuses;
    std::vector<std::string> logged;
    // Declared after logged, and so destroyed before it: no line can arrive in a vector that is
    // gone.
    engine::Log::Capture capture{[this](engine::Log::Level, std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(LocalServicesTest, VideosEndAsTheyAreToldTo) {
    const std::pair<VideoAnswer, std::vector<VaskelVideoStatus>> cases[] = {
        {VideoAnswer::Offline, {FAIL}},
        {VideoAnswer::Fail, {FAIL}},
        {VideoAnswer::Cancel, {SHOW, CANCEL, CLOSE}},
        {VideoAnswer::Reward, {SHOW, SUCCESS, CLOSE}},
    };
    for (const auto& [answer, expected] : cases) {
        statuses.clear();
        local->SetVideoAnswer(answer);
        EXPECT_EQ(Game().device.IsNetworkReachable(), answer != VideoAnswer::Offline);
        ShowVideo();
        EXPECT_TRUE(statuses.empty());
        // Six steps of 0.5 make 3 seconds, enough for the 2-second card to end before the next
        // case reuses the services.
        for (int step = 0; step < 6; ++step) local->Step(0.5f);
        EXPECT_EQ(statuses, expected);
        EXPECT_FALSE(local->HoldsFrames());
    }
}

TEST_F(LocalServicesTest, TheCardHoldsFramesRefusesASecondVideoAndCanBeClosedEarly) {
    ShowVideo();
    ShowVideo();
    local->Step(10);
    // The step before only opened the card, and its 10 seconds do not count; 1.5 of the card's 2
    // seconds give 0.75.
    local->Step(1.5f);
    EXPECT_TRUE(local->HoldsFrames());
    EXPECT_FLOAT_EQ(local->GetAds().CardProgress(), 0.75f);
    local->GetAds().Cancel();
    local->Step(1);
    // FAIL answers the second request, while the first goes on to its own CANCEL and CLOSE.
    EXPECT_THAT(statuses, ElementsAre(SHOW, FAIL, CANCEL, CLOSE));
}

TEST_F(LocalServicesTest, AFailingHandlerStillHearsTheAdClose) {
    std::vector<VaskelIntersitialStatus> heard;
    Game().ads.ShowInterstitial([&](VaskelIntersitialStatus status) {
        heard.push_back(status);
        // The exception has to be caught inside Step and logged, or CLOSE would not be delivered
        // and the test would end here.
        if (status == VaskelIntersitialStatus::SHOW) throw std::runtime_error("broken");
    });
    local->Step(0);
    EXPECT_THAT(heard, ElementsAre(VaskelIntersitialStatus::SHOW, VaskelIntersitialStatus::CLOSE));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("broken")));
}

TEST_F(LocalServicesTest, TheStoreTakesOneRequestAtATimeAndAnswersItOnce) {
    Store& store = Game().store;
    std::vector<PurchaseResult> results;
    const auto note = [&](PurchaseResult result) { results.push_back(result); };
    store.Connect({{"gems", "Gems", "$1.99"}});
    EXPECT_FALSE(store.Purchase("gems", note));
    local->Step(0);
    EXPECT_EQ(store.PriceText("gems"), "$1.99");
    EXPECT_FALSE(store.Purchase("unknown", note));

    ASSERT_TRUE(store.Purchase("gems", note));
    EXPECT_TRUE(local->HoldsFrames());
    local->GetStore().Confirm();
    // The second Confirm must not buy again. The request stays open until a step delivers its
    // result, so another purchase is refused meanwhile.
    local->GetStore().Confirm();
    EXPECT_FALSE(store.Purchase("gems", note));
    EXPECT_TRUE(results.empty());
    local->Step(0);

    ASSERT_TRUE(store.Purchase("gems", note));
    local->GetStore().Cancel();
    local->Step(0);
    EXPECT_THAT(results, ElementsAre(PurchaseResult::Purchased, PurchaseResult::Cancelled));
    EXPECT_FALSE(local->HoldsFrames());
}

TEST_F(LocalServicesTest, LaunchesAreCountedAndFirstEventsSentOncePerInstallation) {
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        for (int repeat = 0; repeat < 2; ++repeat) {
            Game().publisherAnalytics.Init();
            Game().publisherAnalytics.LogFirstEvent(16, "guide2");
        }
    }
    // Init ran four times over two launches, and the fixture's own launch did not call it, so it
    // counts once per launch.
    EXPECT_EQ(preferences.GetInt("Vaskel_LAUNCH_COUNT"), 2);
    EXPECT_THAT(trace, testing::Contains(HasSubstr("guide2")).Times(1));
}

TEST_F(LocalServicesTest, RemoteSettingsAnswerLaterAndOnlyFromAGoodFile) {
    RemoteSettings& remote = Game().remoteSettings;
    Listener listener;
    remote.Subscribe({&listener, &Listener::Hear});
    // Subscribing the same listener twice has no added effect: one update is heard once.
    remote.Subscribe({&listener, &Listener::Hear});
    local->Step(0);
    EXPECT_EQ(listener.heard, 0);

    WriteRemoteSettings("lossMax: 7\nshare: 0.5\ncohort: B\nopen: false\n");
    remote.ForceUpdate();
    EXPECT_EQ(listener.heard, 0);
    local->Step(0);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(remote.GetFloat("share", 1), 0.5f);
    // B is not a number, so the caller's default of 3 comes back.
    EXPECT_EQ(remote.GetInt("cohort", 3), 3);
    EXPECT_FALSE(remote.GetBool("open", true));

    // The list on the second line spoils the whole file: lossMax stays 7 rather than 9, and the
    // listener is not told.
    WriteRemoteSettings("lossMax: 9\nshare: [1]\n");
    remote.ForceUpdate();
    local->Step(0);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(remote.GetInt("lossMax", 5), 7);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("remote-settings.yaml:2: ")));
}

// A file too big for any set of settings would stall the start: it is set aside unread, with a line.
TEST_F(LocalServicesTest, RemoteSettingsTooBigAreSetAsideUnread) {
    // With the 11 bytes of the settings line, the file is 11 over the limit. As # starts a YAML
    // comment, the padding adds size and no settings.
    const std::string padding(LocalRemoteSettings::kLargestFile, '#');
    WriteRemoteSettings("lossMax: 7\n" + padding);
    Launch();
    local->Step(0);
    EXPECT_EQ(Game().remoteSettings.GetInt("lossMax", 5), 5);
    EXPECT_THAT(logged, ElementsAre(HasSubstr("remote-settings.yaml is too big")));
    EXPECT_EQ(engine::ReadFile(folder.Path() / "remote-settings.yaml.too-big-1"), "lossMax: 7\n" + padding);

    // One just within the limit is read as ever.
    WriteRemoteSettings("lossMax: 7\n" + padding.substr(11));
    // Cutting 11 characters from the padding brings the file to exactly the limit.
    Launch();
    EXPECT_EQ(Game().remoteSettings.GetInt("lossMax", 5), 7);
    EXPECT_EQ(logged.size(), 1U);
}

TEST_F(LocalServicesTest, TheFirstFetchReachesAListenerThatComesLate) {
    WriteRemoteSettings("lossMax: 7\n");
    Launch();
    // The file is read during launch, before any step; a listener subscribed after the first step
    // is still told in the next.
    EXPECT_EQ(Game().remoteSettings.GetInt("lossMax", 5), 7);
    local->Step(0);
    Listener listener;
    Game().remoteSettings.Subscribe({&listener, &Listener::Hear});
    local->Step(0);
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(LocalServicesTest, TheTrustedClockFollowsTimeAndNotTheDeviceDate) {
    clock.Advance(TimeSpan::FromHours(1));
    clock.SetUtcNow(clock.UtcNow().AddDays(3));
    EXPECT_EQ(Game().clock.UtcNow(), start.AddHours(1));

    clock.Advance(TimeSpan::FromHours(1));
    clock.SetUtcNow(clock.UtcNow().AddDays(-10));
    Launch();
    EXPECT_EQ(Game().clock.UtcNow(), start.AddHours(2));

    // Switched off overnight, and then up for longer than before.
    clock = engine::ManualClock(clock.UtcNow().AddHours(8));
    // Three hours exceed the two counted before the restart, so a longer uptime alone does not
    // prove that the device stayed on. The total is 2 + 8 + 3 = 13 hours.
    clock.Advance(TimeSpan::FromHours(3));
    Launch();
    EXPECT_EQ(Game().clock.UtcNow(), start.AddHours(13));
}

// Whatever takes the offset out of the store, the next reading puts it back, also when other keys went first.
TEST_F(LocalServicesTest, TheTrustedClockStoresItsOffsetAgainAfterItWasDeleted) {
    constexpr std::string_view kOffset = "TrustedClock_Offset";
    clock.SetUtcNow(clock.UtcNow().AddDays(3));
    const DateTime trusted = Game().clock.UtcNow();
    const std::string offset = preferences.GetString(kOffset);
    ASSERT_FALSE(offset.empty());
    const std::function<void()> removals[] = {
        [&] { preferences.DeleteKey(kOffset); },
        [&] { preferences.DeleteAll(); },
        [&] {
            preferences.DeleteKey("elsewhere");
            preferences.SetInt("elsewhere", 1);
            preferences.DeleteKey("elsewhere");
            // This reading comes between the other removals and that of the offset, so the last
            // deletion has to be noticed by itself.
            Game().clock.UtcNow();
            preferences.DeleteKey(kOffset);
        },
    };
    for (const auto& remove : removals) {
        Game().clock.UtcNow();
        remove();
        EXPECT_FALSE(preferences.HasKey(kOffset));
        EXPECT_EQ(Game().clock.UtcNow(), trusted);
        EXPECT_EQ(preferences.GetString(kOffset), offset);
    }
}

TEST_F(LocalServicesTest, TheServiceLogStaysWithinItsCap) {
    for (int launch = 0; launch < 10; ++launch) {
        Launch();
        // Over the launches, 10 x 100 x 1000 makes a million characters of events ahead of the
        // last short one.
        for (int i = 0; i < 100; ++i) Game().analytics.CustomEvent(std::string(1000, 'x'));
    }
    Game().analytics.CustomEvent("Wave7Health", {{"Health", "120"}});
    const std::string text = engine::ReadFile(folder.Path() / "services.log").value();
    EXPECT_LE(text.size(), ServiceLog::kMaxBytes);
    // The newest line has to be kept whole; its time is the start date, as the clock has not
    // moved.
    EXPECT_TRUE(text.ends_with("2026-01-05T00:00:00Z analytics custom Wave7Health Health=120\n"));
}

}  // namespace
}  // namespace platform
