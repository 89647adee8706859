/*
 * Plays rewarded videos and interstitials in a simulated battle and checks that a reward is paid
 * once for a finished video and not for a cancelled, failed or missing one. The "ads" script
 * commands set how the next videos end; a test then taps Watch or calls an Accept method and
 * compares money, gems, boost timers or tower level before and after. The boosts keep their timers
 * and extension counts in the hub's ads part, which must survive kills, relaunches and time away.
 * The last two tests need no battle.
 */
#include "game/base/BaseGameController.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/economy/Economy.h"
#include "game/economy/bags/MediumCurrencyBag.h"
#include "game/economy/bags/MoneyBag.h"
#include "game/economy/bags/RouletteBag.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/services/ads/AdData.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/IAdController.h"
#include "game/services/ads/TowerUpgradeUIScript.h"
#include "game/services/ads/kickstart/KickstartDraw.h"
#include "game/services/ads/kickstart/KickstartUIController.h"
#include "support/EconomyTest.h"

namespace game {
namespace {

using enum KickstartType;

class Videos : public EconomyTest {
protected:
    // Closes the opening offer so that it does not cover the buttons, and sets offline earnings to
    // zero so that time away does not blur the money being compared.
    void SetUp() override {
        EconomyTest::SetUp();
        EndOffer();
        PartsOf(Hub()).gameSettings->Balance().percentageOfflineEarnings = Percentage(0);
    }

    // Far enough for the boosts, and not yet for the kick-start.
    void OpenBoost(std::string_view button) {
        PartsOf(Hub()).achievements->SetCountWavesCleared(8);
        // The pauses let the screen finish opening before the next tap.
        Play(fmt::format("expect {0} 5\ntap {0}\nexpect Watch 10\nwait 0.7", button));
    }

    // Four seconds cover the video and the payment after it.
    void Watch() { Play("tap Watch\nwait 4"); }

    // Bags normally turn up by themselves; this one is put at a fixed spot so that the tap can hit
    // it.
    void TapBag(BonusPickup& bag) {
        bag.ShowAt({0, 5});
        Play(fmt::format("wait 0.6\ntap {}\nexpect Watch 10\nwait 0.5", bag.Name()));
    }

    // With a single offer in the list the draw has nothing else to pick, so the screen shows the
    // given reward.
    void OfferKickstart(KickstartType reward) {
        PartsOf(Hub()).gameSettings->adSettings->availableOffersKickstart = {{reward, 1}};
        PartsOf(Hub()).infoBox->PushKickstart();
        Play("expect Decline 10\nwait 0.5");
    }
};

TEST_F(Videos, OnlyAFinishedVideoPays) {
    OpenBoost("MoneyOff");
    // The screen stays open after a cancelled or failed video, which is why Watch can be tapped
    // again in the second round.
    for (const char* answer : {"ads cancel", "ads fail"}) {
        Play(answer);
        Watch();
        EXPECT_FALSE(PartsOf(Hub()).ads->boosts.IsBonusMoneyActive()) << answer;
        EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());
    }
    // Without a connection NoVideo takes the place of Watch, and Watch returns once videos are
    // available again.
    Play("ads offline\nexpect NoVideo 30\nads reward\nexpect Watch 30");

    // The second call comes while the first is still waiting for its video and must be dropped:
    // the timer ends near 600 seconds, one boost, not two.
    PartsOf(Hub()).ads->boosts.AcceptMoneyBonus();
    PartsOf(Hub()).ads->boosts.AcceptMoneyBonus();
    Wait(6);
    EXPECT_NEAR(PartsOf(Hub()).ads->boosts.timerBonusMoney, 600, 10);
}

// The audio adapter has nothing behind it and says so at every ad; that is the one error line a playtest forgives.
TEST_F(Videos, TheAudioAdapterOwnsUpAtEveryVideoAndNothingElseIsForgiven) {
    EXPECT_FALSE(simulation.LogHolds("implement method"));
    OpenBoost("MoneyOff");
    Watch();
    EXPECT_TRUE(PartsOf(Hub()).ads->boosts.IsBonusMoneyActive());
    EXPECT_TRUE(simulation.LogHolds("implement method"));
    // The adapter's own line is in the log but not among the errors taken. A line that merely
    // resembles it, as below, is reported.
    EXPECT_THAT(simulation.TakeErrors(), testing::IsEmpty());
    Log::Error("implement nothing");
    EXPECT_THAT(simulation.TakeErrors(), testing::ElementsAre("implement nothing"));
}

// Each video asked for with the first answers changes nothing and leaves the battle running; the last one pays once.
TEST_F(Videos, EveryPlacementPaysOnceForAFinishedVideoAndNothingOtherwise) {
    // Reward is read as a plain number that must rise by more than 0.5 on payment, so yes-or-no
    // rewards are given as 1 and 0.
    struct Placement {
        const char* name;
        std::function<void()> ask;
        std::function<double()> reward;
    };
    LevelManagerScript& level = *PartsOf(Hub()).levelManager;
    // The roulette bag raises a tower, so one has to be waiting in the stash before the table is
    // built.
    level.GetNewTower();
    const Ref<TowerBase> tower = PartsOf(Hub()).stageActive->spots->GetRandomStashTower();
    PartsOf(Hub()).premium->state->canRVGift = true;
    // The order matters. MoneyStart and MoneyExtend make the same call, and it counts as an
    // extension only because the boost started by the earlier row is still running; the tower
    // speed rows work the same way.
    const Placement placements[] = {
        {"kickstart", [] { PartsOf(Hub()).ads->kickstart.AcceptKickstart(NONE); }, [] { return Money(); }},
        {"MoneyStart", [] { PartsOf(Hub()).ads->boosts.AcceptMoneyBonus(); },
         [] { return PartsOf(Hub()).ads->boosts.timerBonusMoney > 0 ? 1.0 : 0.0; }},
        {"TowerSpeedStart", [] { PartsOf(Hub()).ads->boosts.AcceptTowerSpeedBonus(); },
         [] { return PartsOf(Hub()).ads->boosts.timerBonusTowerSpeed > 0 ? 1.0 : 0.0; }},
        {"MoneyExtend", [] { PartsOf(Hub()).ads->boosts.AcceptMoneyBonus(); },
         [] { return PartsOf(Hub()).ads->boosts.countExtensionBonusMoney; }},
        {"TowerSpeedExtend", [] { PartsOf(Hub()).ads->boosts.AcceptTowerSpeedBonus(); },
         [] { return PartsOf(Hub()).ads->boosts.countExtensionBonusTowerSpeed; }},
        {"FreeLootbox", [] { PartsOf(Hub()).ads->AcceptLootboxRV(); }, [] { return QueuedLootboxes(); }},
        {"Moneybag", [] { PartsOf(Hub()).ads->AcceptMoneyBag(); }, [] { return Money(); }},
        {"MediumCurrencyBag", [] { PartsOf(Hub()).ads->AcceptMediumCurrencyBag(); }, [] { return Crystals(); }},
        {"RouletteBag", [] { PartsOf(Hub()).ads->AcceptRouletteBag(); }, [&] { return tower->Level(); }},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        // The kickstart pays what the open screen offers, so that screen has to be there before
        // its row is asked.
        if (placement.name == std::string_view("kickstart")) OfferKickstart(MONEYBOOST);
        const double before = placement.reward();
        for (const char* answer : {"ads cancel", "ads fail", "ads offline"}) {
            Play(answer);
            Wait(2);
            placement.ask();
            Wait(4);
            // The overlay must also be gone after each unpaid answer, or the next row would be
            // asked while one is still pending.
            EXPECT_NEAR(placement.reward(), before, 0.5) << answer;
            EXPECT_TRUE(PartsOf(Hub()).run.IsRunning()) << answer;
            EXPECT_FALSE(PartsOf(Hub()).ads->IsWaitingForAd()) << answer;
        }
        Play("ads reward\nwait 2");
        placement.ask();
        EXPECT_TRUE(WaitUntil([&] { return placement.reward() > before + 0.5; }, 20));
        const double paid = placement.reward();
        // Ten more seconds would bring a second payment to light.
        Wait(10);
        EXPECT_EQ(placement.reward(), paid);
        EXPECT_TRUE(PartsOf(Hub()).run.IsRunning());
    }
    // The tower started at level 1, and no row but the roulette bag's may have raised it.
    EXPECT_EQ(tower->Level(), 1 + PartsOf(Hub()).gameSettings->Balance().bonusPickup.rouletteBagReward);
}

TEST_F(Videos, BoostsExtendToTheirCapAndRunDownWhileAway) {
    // Pointers to members let both boosts run through the same steps.
    struct Boost {
        const char* button;
        float Boosts::*timer;
        int Boosts::*extensions;
    };
    for (const Boost& boost : {Boost{"MoneyOff", &Boosts::timerBonusMoney, &Boosts::countExtensionBonusMoney},
                               {"SpeedOff", &Boosts::timerBonusTowerSpeed, &Boosts::countExtensionBonusTowerSpeed}}) {
        SCOPED_TRACE(boost.button);
        const int gems = Gems();
        OpenBoost(boost.button);
        // The first video starts the boost and four more extend it: 5 times 600 seconds are 3000,
        // the cap at which ComeBack replaces the offer.
        for (int video = 0; video < 5; ++video) Watch();
        Play("expect ComeBack");
        EXPECT_NEAR(PartsOf(Hub()).ads->boosts.*boost.timer, 3000, 30);

        // 700 seconds away leave about 2300, which makes room for one more video and brings the
        // timer to 2900.
        Play("away 700\nwait 0.5");
        Watch();
        EXPECT_EQ(Gems(), gems + 100) << "the sixth video completes the reward track";

        Relaunch(500);
        Play(fmt::format("wait 3\nexpect-no {}", boost.button));
        // 2900 minus the 500 seconds between the launches are 2400. The timer runs down while the
        // game is closed, and the extension count is restored with it.
        EXPECT_NEAR(PartsOf(Hub()).ads->boosts.*boost.timer, 2400, 60);
        EXPECT_EQ(PartsOf(Hub()).ads->boosts.*boost.extensions, 4);

        // SetUp did this for the first launch; the relaunched game needs it again before the next
        // absence.
        PartsOf(Hub()).gameSettings->Balance().percentageOfflineEarnings = Percentage(0);
        // 2500 seconds outlast the 2400 left, so the boost ends, its extensions go back to 0 and
        // its button returns.
        Play(fmt::format("away 2500\nexpect {} 2", boost.button));
        EXPECT_EQ(PartsOf(Hub()).ads->boosts.*boost.extensions, 0);
    }
}

// A boost paid for with a video is on the disk before the next periodic save: a kill a moment after the video
// keeps it, started or extended.
TEST_F(Videos, ABoostSurvivesAKillJustAfterItsVideo) {
    struct Boost {
        const char* name;
        void (Boosts::*accept)();
        float Boosts::*timer;
        int Boosts::*extensions;
    };
    // The rounds build on each other: the one with 0 extensions starts the boost, and the one with
    // 1 extends what the kill left of it.
    for (const Boost& boost :
         {Boost{"money", &Boosts::AcceptMoneyBonus, &Boosts::timerBonusMoney, &Boosts::countExtensionBonusMoney},
          {"speed", &Boosts::AcceptTowerSpeedBonus, &Boosts::timerBonusTowerSpeed,
           &Boosts::countExtensionBonusTowerSpeed}})
        for (const int extensions : {0, 1}) {
            SCOPED_TRACE(fmt::format("{} boost with {} extensions", boost.name, extensions));
            const float before = PartsOf(Hub()).ads->boosts.*boost.timer;
            (PartsOf(Hub()).ads->boosts.*boost.accept)();
            // Waits for the payment itself. A running timer only falls, so a rise of more than 60
            // seconds can come from nothing else.
            ASSERT_TRUE(WaitUntil([&] { return PartsOf(Hub()).ads->boosts.*boost.timer > before + 60; }, 10));
            Wait(0.5);
            const float live = PartsOf(Hub()).ads->boosts.*boost.timer;
            EXPECT_EQ(PartsOf(Hub()).ads->boosts.*boost.extensions, extensions);
            KillAndRelaunch();
            EXPECT_NEAR(PartsOf(Hub()).ads->boosts.*boost.timer, live, 10);
            EXPECT_EQ(PartsOf(Hub()).ads->boosts.*boost.extensions, extensions);
        }
}

TEST_F(Videos, DamagedBoostCountersAreClamped) {
    PartsOf(Hub()).prefs->SetFloat("TowerSpeedBoostTime", 100);
    // Five boosts at most means four extensions, so a stored 77 is cut to 4 on loading.
    PartsOf(Hub()).prefs->SetInt("TowerSpeedBoostCounter", 77);
    PartsOf(Hub()).ads->boosts.LoadBonusTimers();
    Wait(3);
    EXPECT_EQ(PartsOf(Hub()).ads->boosts.countExtensionBonusTowerSpeed, 4);
}

TEST_F(Videos, EveryBagPays) {
    LevelManagerScript& level = *PartsOf(Hub()).levelManager;
    const BonusPickupBalance bags = PartsOf(Hub()).gameSettings->Balance().bonusPickup;
    // Worked out before the tap: the money in hand plus the roulette price times the bag's factor.
    const double money = Money() + PartsOf(Hub()).economy->GetRoulettePrice().ToDouble() * bags.moneyBagReward;
    TapBag(*level.moneyBag);
    Watch();
    EXPECT_NEAR(Money(), money, 1);
    EXPECT_FALSE(level.moneyBag->Shown());

    level.GetNewTower();
    const Ref<TowerBase> tower = PartsOf(Hub()).stageActive->spots->GetRandomStashTower();
    TapBag(*level.rouletteBag);
    Watch();
    EXPECT_TRUE(WaitUntil([&] { return tower->Level() == 1 + bags.rouletteBagReward; }, 20));

    Wait(3);
    TapBag(*level.mediumCurrencyBag);
    // Shorter than Watch() on purpose: the relaunch follows closely on the video, and the crystals
    // must be there in the next launch.
    Play("tap Watch\nwait 2.3");
    Relaunch();
    EXPECT_EQ(Crystals(), bags.mediumCurrencyBagReward);
}

TEST_F(Videos, AGrantedKickstartCannotAlsoBeDeclined) {
    int interstitials = 0;
    PartsOf(Hub()).adService->onInterstitialShown.AddListener(Action<>::Unowned([&] { ++interstitials; }));
    OfferKickstart(MONEYBOOST);
    const double money = Money() + 2 * PartsOf(Hub()).economy->GetRoulettePrice(3).ToDouble();
    // Back and Decline are pressed right after the video has paid, while the screen may still be
    // closing. Neither may count as a refusal, which would cost an interstitial.
    Play("tap Watch\nwait 2.3\nback\ntap Decline\nwait 3\nexpect-no Decline");
    EXPECT_NEAR(Money(), money, 2);
    EXPECT_EQ(interstitials, 0);
    EXPECT_FALSE(PartsOf(Hub()).ads->kickstart.CanPushKickstartRV());

    // The counterpart: leaving a kickstart without a video does show one interstitial and starts
    // no boost.
    OfferKickstart(TOWERBOOST);
    Play("expect Track\nback\nback\nwait 1");
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(PartsOf(Hub()).ads->boosts.IsBonusTowerSpeedActive());
}

TEST_F(Videos, GemsPayInPlaceOfAVideo) {
    OfferKickstart(TOWERBOOST);
    // Three gems are not enough, so nothing is spent and no boost starts.
    GiveGems(3);
    Find<KickstartUIController>()->UseDiamond();
    EXPECT_FALSE(PartsOf(Hub()).ads->boosts.IsBonusTowerSpeedActive());
    // Now there are 8 gems and the kickstart takes 4. The second press finds the 4 it would need,
    // so it is turned down because the offer has been used, not for lack of gems.
    GiveGems(5);
    Find<KickstartUIController>()->UseDiamond();
    Find<KickstartUIController>()->UseDiamond();
    EXPECT_EQ(Gems(), 4);
    EXPECT_TRUE(simulation.LogHolds("Diamondkickstart_success"));

    // The kickstart already started the tower boost, so one payment extends it; the money boost
    // needs two, one to start and one to extend. Both reward tracks therefore stand at 2.
    PartsOf(Hub()).ads->boosts.RewardTowerSpeedBonusByUseDiamond();
    PartsOf(Hub()).ads->boosts.RewardMoneyBonusBySpendDiamond();
    PartsOf(Hub()).ads->boosts.RewardMoneyBonusBySpendDiamond();
    EXPECT_EQ(PartsOf(Hub()).ads->boosts.countExtensionBonusTowerSpeed, 1);
    EXPECT_EQ(PartsOf(Hub()).ads->boosts.countExtensionBonusMoney, 1);
    EXPECT_EQ(PartsOf(Hub()).adRewards->GetReward(AdPlacement::TowerSpeedStart)->Count(), 2);
    EXPECT_EQ(PartsOf(Hub()).adRewards->GetReward(AdPlacement::MoneyStart)->Count(), 2);
}

TEST_F(Videos, ABoostIsPaidThoughThePlayerLeftDuringItsVideo) {
    OpenBoost("MoneyOff");
    // The player leaves half a second into the video. The timer still ends near its full first
    // length, so the minute away is not taken off it.
    Play("tap Watch\nwait 0.5\naway 60\nwait 4");
    EXPECT_NEAR(PartsOf(Hub()).ads->boosts.timerBonusMoney,
                PartsOf(Hub()).gameSettings->adSettings->boostTimersUsed->lengthBonusMoney[0], 5);
}

TEST_F(Videos, ALootboxVideoSparesOneInterstitial) {
    Allow("Skip Interstitial for Video Before");
    int cards = 0;
    PartsOf(Hub()).ads->ReceiveExtraLootboxCard(Action<>::Unowned([&] { ++cards; }));
    Wait(3);
    EXPECT_EQ(cards, 1);
    // The lootbox video is worth one skipped interstitial: the first request returns false and
    // uses it up, the second is shown.
    EXPECT_FALSE(PartsOf(Hub()).ads->ShowInterstitial(AdPlacement::FreeLootbox));
    EXPECT_TRUE(PartsOf(Hub()).ads->ShowInterstitial(AdPlacement::FreeLootbox));
}

TEST_F(Videos, ALevelUpLootboxAsksForOneInterstitialAMomentLater) {
    int interstitials = 0;
    PartsOf(Hub()).adService->onInterstitialShown.AddListener(Action<>::Unowned([&] { ++interstitials; }));
    PartsOf(Hub()).adService->DelayedInterstitial();
    Frame();
    EXPECT_EQ(interstitials, 0);
    Wait(1);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(simulation.LogHolds("Interstitial:FreeLootbox"));

    // Asked for on the way out of the battle, it comes to nothing.
    PartsOf(Hub()).gameSettings->adsController->interstitials.showDelay = 3;
    PartsOf(Hub()).adService->DelayedInterstitial();
    PartsOf(Hub()).run.OpenWorldMap();
    ASSERT_TRUE(WaitUntil([] { return !HubControls::Current(); }, 10));
    Wait(4);
    EXPECT_EQ(interstitials, 1);
}

TEST_F(Videos, TheWaitingOverlayFailsAndThenFallsBack) {
    IAdController& ads = *PartsOf(Hub()).adService;
    int fallbacks = 0;
    const auto fallBack = Action<>::Unowned([&] { ++fallbacks; });
    ads.StartWaitingForAd(fallBack);
    Wait(1);
    // Hiding the overlay early ends the wait without the fallback; the count of 0 further down
    // confirms that for this round too.
    PartsOf(Hub()).ads->HideWaitForAdScreen(true);
    EXPECT_FALSE(PartsOf(Hub()).ads->IsWaitingForAd());

    ads.StartWaitingForAd(fallBack);
    // After five seconds the overlay turns to Failed, and the fallback runs only when that message
    // has gone about three seconds later.
    Play("wait 5.1\nexpect Failed");
    EXPECT_EQ(fallbacks, 0);
    Play("wait 3.2\nexpect-no WaitForAd");
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(Videos, TheTowerUpgradeOfferDeclinesItself) {
    const auto offer =
        Instantiate(Content::LoadTemplate<TowerUpgradeUIScript>("screens/rewards/tower_upgrade_ui_script"),
                    &PartsOf(Hub()).infoBox->GetObject());
    // A tower with just the label the offer writes to. It is at level 1, so the label must show 2,
    // the level being offered.
    const auto tower = Build(R"(
        extends: templates/tower_base
        TowerBase: {textLevelUpgrade: Upgrade}
        children: {Upgrade: {Text: {}}})");
    offer->SetInfo(*tower->GetComponent<TowerBase>());
    offer->Initialize(WholeHub());
    offer->RequestPage();
    Play("expect Decline 10");
    EXPECT_EQ(tower->Find("Upgrade")->GetComponent<Text>()->GetText(), "2");
    // Still open at 29 seconds and gone at 31, as the offer declines itself after about thirty.
    Play("wait 29\nexpect Decline\nwait 2\nexpect-no Decline");
}

TEST_F(Videos, ThePublisherHearsOfTheSecondDayAndTheSeventhAd) {
    EXPECT_FALSE(simulation.LogHolds("event_6"));
    Relaunch(24 * 3600);
    EXPECT_TRUE(simulation.LogHolds("event_6"));

    for (int shown = 1; shown <= 7; ++shown) {
        // The event must appear with the seventh interstitial and not sooner, so the log is read
        // after each one.
        PartsOf(Hub()).ads->ShowInterstitial(AdPlacement::RetryBoss);
        Wait(0.1);
        EXPECT_EQ(simulation.LogHolds("event_7"), shown == 7);
    }
}

class AdButtonTest : public EngineTest {};

// Built on the bare engine with no hub. The button script has to put up with that and leave the
// button disabled.
TEST_F(AdButtonTest, WaitsQuietlyForABattle) {
    const auto button = Build("Image: {}\nButton: {}\nRVButtonScript: {}")->GetComponent<Button>();
    button->SetInteractable(false);
    Wait(0.2);
    EXPECT_FALSE(button->IsInteractable());
}

TEST(KickstartDraw, FittingOffersWeighMoreAndUselessOnesGo) {
    // The last two offers do not fit here. Their weight of 9 would dominate the draw if they
    // stayed in, so a roll of 1.0 landing on RETRYGROUP shows that they were dropped.
    const std::vector<WeightedKickstartOffer> all{
        {MONEYBOOST, 1}, {TOWERBOOST, 1}, {RETRYGROUP, 1}, {PREMIUMSPOT, 9}, {AUTOMERGETIME, 9}};
    const auto offers = WeighKickstartOffers(all, 5, {});
    // All three remaining offers come in with weight 1, yet rolls from 0.15 to 0.85 land on
    // TOWERBOOST: it has been given at least 70 percent of the draw.
    for (const auto& [roll, pick] :
         {std::pair{0.0f, MONEYBOOST}, {0.15f, TOWERBOOST}, {0.85f, TOWERBOOST}, {1.0f, RETRYGROUP}})
        EXPECT_EQ(PickKickstartOffer(offers, roll), pick) << roll;

    // A tower boost at its cap and a locked retry are of no use, which leaves the money boost
    // alone.
    const auto few =
        WeighKickstartOffers(all, 5, {.towerBoostRuns = true, .towerBoostIsMaxed = true, .isRetryLocked = true});
    ASSERT_EQ(few.size(), 1u);
    EXPECT_EQ(few[0].type, MONEYBOOST);
}

}  // namespace
}  // namespace game
