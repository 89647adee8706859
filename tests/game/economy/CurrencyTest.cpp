/*
 * Plays the game's economy from the outside: the tests give currency, let time pass, press buttons
 * through short scripts and relaunch, then read balances from the controllers of the current hub.
 * What was saved is proved by relaunching, and a kill is used where the save made on quitting must
 * not help. A launch replaces the hub, so controllers are fetched again through PartsOf(Hub())
 * afterwards. Both suite names stand for the same fixture.
 */
#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveRewards.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/economy/Economy.h"
#include "game/economy/boosts/BoostComboScript.h"
#include "game/economy/rewards/AchievementController.h"
#include "game/hub/EveryHubPart.h"
#include "game/services/ads/AdRewardsController.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/ads/BaseRewardTrack.h"
#include "support/EconomyTest.h"

namespace game {
namespace {

using Currency = EconomyTest;
using OfflineEarnings = EconomyTest;
constexpr double kHour = 3600;

TEST_F(Currency, SpendingIsExactAndNeverOverdraws) {
    GiveGems(1400);
    PremiumCurrencyController& gems = *PartsOf(Hub()).premium;
    EXPECT_TRUE(gems.SpendPremiumCurrency(500, ResourceItemType::Lootbox, "Test"));
    // After the first purchase 900 gems are left, so 901 is one too many. The negative price on
    // the next line is refused as well, since taking it off would add a gem.
    EXPECT_FALSE(gems.SpendPremiumCurrency(901, ResourceItemType::Lootbox, "Test"));
    EXPECT_FALSE(gems.SpendPremiumCurrency(-1, ResourceItemType::Lootbox, "Test"));
    // The 17-character text is refused with an exception, and the 900 gems found after the
    // relaunch show that the gem was not added first.
    EXPECT_THROW(gems.GainPremiumCurrency(1, ResourceItemType::Loot, "seventeen letters"), std::invalid_argument);

    GiveCrystals(10);
    MediumCurrencyController& crystals = *PartsOf(Hub()).mediumCurrency;
    crystals.GainCurrency(50, MediumCurrencySource::Cheat);
    // Loading goes back to the saved 10 crystals and forgets the 50 gained since, which is why
    // 11.5 cannot be afforded.
    crystals.LoadData();
    EXPECT_FALSE(crystals.CanAfford(11.5));
    EXPECT_FALSE(crystals.CanAfford(1e12));
    // The fraction of the price is dropped: 10.4 costs 10 and empties the balance.
    EXPECT_TRUE(crystals.SpendCurrency(10.4, MediumCurrencySink::CardUpgrade, "Test"));

    Relaunch();
    EXPECT_EQ(Gems(), 900);
    EXPECT_EQ(PartsOf(Hub()).mediumCurrency->MediumCurrency(), BigValue(0));
}

TEST_F(Currency, GemsOfOlderVersionsAreImportedUnlessUnreadable) {
    // The older format holds a value and a power of ten: 1.5 with exponent 3 gives 1500. Text that
    // is no finite number gives 0, also when the round before left 1500 gems in memory.
    for (const auto& [text, gems] : {std::pair{"1.5", 1500}, {"lots", 0}, {"inf", 0}}) {
        // Without a balance under the current key, Load turns to the two older texts.
        PartsOf(Hub()).save->DeleteKey(PremiumCurrencyController::SAVE_PremiumCurrency);
        PartsOf(Hub()).prefs->SetString("PlayerPremiumCurrencyValue", text);
        PartsOf(Hub()).prefs->SetString("PlayerPremiumCurrencyExponent", "3");
        PartsOf(Hub()).premium->Load();
        EXPECT_EQ(Gems(), gems) << text;
    }
}

TEST_F(Currency, DelayedGemsArriveOnceEvenAcrossAQuit) {
    PartsOf(Hub()).premium->RewardBossDefeat(25);
    // The reward is promised at once but paid only after a moment.
    EXPECT_EQ(Gems(), 0);
    Wait(0.6);
    EXPECT_EQ(Gems(), 3);

    PartsOf(Hub()).premium->DelayGainPremiumCurrency(100, ResourceItemType::Loot, "Tutorial");
    // The first delayed 100 arrives after a short absence. The second is still on its way when the
    // game quits, so the total is 3 + 100 + 100 = 203, with neither lost nor paid twice.
    Play("away 1\nwait 1");
    PartsOf(Hub()).premium->DelayGainPremiumCurrency(100, ResourceItemType::Loot, "Tutorial");
    Relaunch();
    EXPECT_EQ(Gems(), 203);
}

TEST_F(Currency, ThePeriodicSaveWaitsForARewardOnItsWay) {
    const float interval = PartsOf(Hub()).gameSettings->saveInterval;
    GiveCrystals(1);
    PartsOf(Hub()).economy->GrantAfter(2 * interval, Action<>::Unowned([] { GiveGems(1); }));
    // A periodic save would have been due after one interval, but the grant is still half an
    // interval away, so the saved crystals are still 0.
    Wait(1.5 * interval);
    EXPECT_EQ(PartsOf(Hub()).save->GetObject<MediumCurrencyState>("MediumCurrency")->mediumCurrency, BigValue(0));
    // The grant lands at two intervals and the held-back save follows it. The kill then shows that
    // gem and crystal were written together.
    Wait(0.5 * interval + 0.1);
    KillAndRelaunch();
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Crystals(), 1);
}

// The periodic save keeps the boosts and the time last seen, so a crash costs at most one interval of either.
TEST_F(Currency, AKillLosesNoBoostAndPaysNothingForTimePlayed) {
    EndOffer();
    const float interval = PartsOf(Hub()).gameSettings->saveInterval;
    PartsOf(Hub()).ads->boosts.timerBonusMoney = 600;
    PartsOf(Hub()).ads->boosts.timerBonusTowerSpeed = 300;
    Wait(interval + 1);
    // The two hours are skipped while the game runs, so the save after them must move the time
    // last seen forward. Otherwise the next launch would pay for hours already played.
    simulation.Skip(2 * kHour);
    Wait(interval + 1);
    const float money = PartsOf(Hub()).ads->boosts.timerBonusMoney;
    KillAndRelaunch(5);
    Play("wait 3\nexpect-no Double");
    EXPECT_EQ(PartsOf(Hub()).economy->offlineEarnings, BigValue(0));
    // At most one interval of the countdown is lost, and 10 seconds allow for the time spent
    // around the relaunch.
    EXPECT_NEAR(PartsOf(Hub()).ads->boosts.timerBonusMoney, money, interval + 10);
    // Had the two skipped hours been taken off, this boost of 300 seconds would be gone.
    EXPECT_GT(PartsOf(Hub()).ads->boosts.timerBonusTowerSpeed, 300 - 3 * interval - 10);
}

// Across a reboot the clock cannot tell that the date was set, so the save keeps the latest time it has seen.
TEST_F(OfflineEarnings, AreEarnedOnceWhateverTheClockDoesBetweenLaunches) {
    EndOffer();
    // Quits, shifts the date by the given hours, reboots and launches, then returns what the new
    // launch offers for the time away.
    const auto launchAt = [&](double hours) {
        simulation.Quit();
        simulation.Clock().SetUtcNow(simulation.Clock().UtcNow().AddHours(hours));
        simulation.Clock().Reboot();
        Launch();
        Play("wait 3");
        const double pending = PartsOf(Hub()).economy->offlineEarnings.ToDouble();
        // Pending earnings are claimed at once, or they would still be waiting at the next launch
        // and spoil its zero.
        if (pending > 0) Play("back\nback\nwait 2");
        return pending;
    };
    EXPECT_GT(launchAt(8), 0);
    // With T as the latest time seen, these launches come at about T-8, T, T-8 and T-4 hours,
    // never clearly past T, so nothing is earned. The 5 hours after them reach T+1, and that hour
    // pays.
    for (const double hours : {-8, 8, -8, 4}) EXPECT_EQ(launchAt(hours), 0) << hours;
    EXPECT_GT(launchAt(5), 0);
}

// A chest taken under a clock set far ahead must not wait for that clock's date once it is set right.
TEST_F(Currency, NoWaitOutlastsItsLength) {
    EndOffer();
    PremiumCurrencyController* premium = PartsOf(Hub()).premium;
    const TimeSpan longest = TimeSpan::FromMinutes(PartsOf(Hub()).gameSettings->intervalTimerGift.max);
    for (const double days : {365.0, 0.5}) {
        simulation.Quit();
        simulation.Clock().SetUtcNow(simulation.Clock().UtcNow().AddDays(days));
        simulation.Clock().Reboot();
        Launch();
        // The launch built a new hub, so the earlier pointer must not be used any more.
        premium = PartsOf(Hub()).premium;
        ASSERT_TRUE(premium->ReceiveGiftLootbox()) << days;
        simulation.Quit();
        simulation.Clock().SetUtcNow(simulation.Clock().UtcNow().AddDays(-days));
        simulation.Clock().Reboot();
        Launch();
        premium = PartsOf(Hub()).premium;
        // The chest was taken a year or half a day ahead of the present date. Measured from the
        // corrected clock, the wait may still not exceed the longest interval in the settings.
        EXPECT_LE(premium->nextGiftLootbox - PartsOf(Hub()).clock.Now(), longest) << days;
        Play("away 90000");
    }
}

TEST_F(Currency, SettingTheDeviceClockEarnsNothing) {
    PartsOf(Hub()).ads->boosts.timerBonusMoney = 600;
    // The shifts add up to zero, so the date ends where it began. There is no reboot between them,
    // which lets the running clock tell a changed date from time that passed.
    for (const double days : {3, -10, 7}) {
        simulation.Clock().SetUtcNow(simulation.Clock().UtcNow().AddDays(days));
        Play("wait 0.5\naway 1\nwait 0.5");
        // The counter runs one ahead of the number of deals, so 2 still means the first deal.
        EXPECT_EQ(PartsOf(Hub()).premium->state->dailyDealRefreshCounter, 2) << days;
        EXPECT_FALSE(PartsOf(Hub()).premium->CanReceiveGiftLootbox()) << days;
        EXPECT_EQ(PartsOf(Hub()).economy->offlineEarnings, BigValue(0)) << days;
        EXPECT_TRUE(PartsOf(Hub()).offerController->IsOfferActive()) << days;
        // Three rounds of about 2 seconds each take some 6 seconds off the 600, and the date
        // changes take nothing.
        EXPECT_NEAR(PartsOf(Hub()).ads->boosts.timerBonusMoney, 595, 5) << days;
    }
}

TEST_F(Currency, TheFirstGemsPayOnceAndLeadIntoTheLootboxLesson) {
    PartsOf(Hub()).run.SaveAll();
    PartsOf(Hub()).save->DeleteKey(OfferState::SAVE_OfferState);
    TutorialState& lessons = PartsOf(Hub()).tutorialController->EditState();
    // Puts the player back before the first free gems, so that the page below pays and moves the
    // lessons on.
    lessons.hasUnlockedFreeGems = false;
    lessons.currentTutorial = TutorialStage::PLAYING5;
    Relaunch();

    PartsOf(Hub()).infoBox->PushFirstGems();
    // The page is closed with back after Take was pressed. Exactly 100 gems show that the two do
    // not both pay.
    Play("expect Take 10\nwait 0.5\ntap Take\nback\nwait 2\nexpect-no BuyOffer");
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(PartsOf(Hub()).tutorialController->CurrentTutorial(), TutorialStage::BUYLOOTBOX1);
}

TEST_F(Currency, TheGiftLootboxWaitsLongerAfterEachOneOpened) {
    EndOffer();
    PremiumCurrencyController* premium = PartsOf(Hub()).premium;
    EXPECT_FALSE(premium->ReceiveGiftLootbox());

    // 3700 seconds are a little over an hour, enough for the first gift to fall due.
    Play("away 3700");
    EXPECT_TRUE(premium->ReceiveGiftLootbox());
    EXPECT_FALSE(premium->ReceiveGiftLootbox());
    EXPECT_EQ(premium->GetGiftLootboxState(), GiftLootboxState::RV);

    PlayerController& player = *PartsOf(Hub()).playerController;
    ASSERT_TRUE(player.ConsumeLootbox(*player.GrabLootbox()));
    // Opening the chest, not receiving it, sets the next date: 105 minutes after the last gift was
    // received, longer than the first wait.
    EXPECT_EQ(premium->nextGiftLootbox - premium->state->lastGiftLootboxReceived, TimeSpan::FromMinutes(105));

    premium->ReceiveRVLootbox();
    premium->ReceiveRVLootbox();
    // The earlier chest was consumed, so the one in the queue comes from the first video, and the
    // second call added none.
    EXPECT_EQ(QueuedLootboxes(), 1);

    // Without a shortest wait there are no steps, and the longest wait holds.
    MinMaxInt& minutes = PartsOf(Hub()).gameSettings->intervalTimerGift;
    minutes.min = 0;
    premium->CalculateNextGiftTime();
    EXPECT_EQ(premium->nextGiftLootbox - premium->state->lastGiftLootboxReceived, TimeSpan::FromMinutes(minutes.max));
}

TEST_F(Currency, TheDailyDealLastsADay) {
    const auto deals = [] { return PartsOf(Hub()).premium->state->dailyDealRefreshCounter - 1; };
    EXPECT_EQ(deals(), 1);
    Relaunch(23 * kHour);
    EXPECT_EQ(deals(), 1);
    // 23 and 2 hours make 25 since the deal began. The relaunch after 23 hours did not start its
    // day anew.
    Relaunch(2 * kHour);
    EXPECT_EQ(deals(), 2);
}

TEST_F(Currency, WavesAndBossesPayOnce) {
    AchievementController& achievements = *PartsOf(Hub()).achievements;
    const int wave = achievements.GetNextRewardWave(0);
    const int reward = achievements.GetNextReward(wave).value().mediumCurrency.ToInt();
    // The waves from 1 to just past the reward wave contain that reward. The same call again finds
    // it paid and returns false.
    EXPECT_TRUE(achievements.HandleWaveCounter(1, wave + 1));
    EXPECT_FALSE(achievements.HandleWaveCounter(1, wave + 1));
    EXPECT_EQ(Crystals(), reward);

    PartsOf(Hub()).playerController->SetBossesDefeated(2);
    achievements.HandleBossCounter(true);
    // The number of defeated bosses has not changed since the first call, so no second chest is
    // queued.
    achievements.HandleBossCounter(true);
    EXPECT_EQ(QueuedLootboxes(), 1);
}

// The goal reads the reward of the wave it is given and the reward wave before that wave, whatever has been paid
// already; only the next reward wave skips the waves that were paid.
TEST_F(Currency, TheRewardLookupsAnswerForTheWaveGiven) {
    AchievementController& achievements = *PartsOf(Hub()).achievements;
    WaveRewardPattern pattern;
    // After the first reward wave 30 the gaps alternate between 5 and 10, and the rewards
    // alternate in step with them.
    pattern.wavePattern = {5, 10};
    pattern.rewardPattern = {WaveReward{.mediumCurrency = 10}, WaveReward{.mediumCurrency = 20}};
    // Reward waves 30 (10), 35 (20), 45 (10), 50 (20), 60 (10), ...
    const StageRewards rewards{&pattern, 30};
    struct Case {
        int paidUpTo, wave;
        int reward;  // 0 for none
        int next, previous;
    };
    // A reward wave counts as its own next wave but never as its own previous one: wave 45 unpaid
    // gives 45 and 35. Paid up to 47, wave 45 still shows its reward of 10, while the next wave to
    // pay is 50. Paid up to 52, wave 36 skips 45 and 50 and gives 60. A previous wave of 0 means
    // there is none.
    for (const Case& test : {Case{0, 30, 10, 30, 0},
                             {0, 40, 0, 45, 35},
                             {0, 45, 10, 45, 35},
                             {47, 45, 10, 50, 35},
                             {47, 40, 0, 50, 35},
                             {52, 36, 0, 60, 35},
                             {52, 50, 20, 60, 45}}) {
        achievements.SetCountWavesCleared(test.paidUpTo);
        const std::optional<WaveReward> reward = achievements.GetNextReward(test.wave, rewards);
        EXPECT_EQ(reward ? reward->mediumCurrency.ToInt() : 0, test.reward)
            << "paid up to " << test.paidUpTo << ", wave " << test.wave;
        EXPECT_EQ(achievements.GetNextRewardWave(test.wave, rewards), test.next)
            << "paid up to " << test.paidUpTo << ", wave " << test.wave;
        EXPECT_EQ(achievements.GetPreviousRewardWave(test.wave, rewards), test.previous)
            << "paid up to " << test.paidUpTo << ", wave " << test.wave;
    }
}

TEST_F(Currency, ABossCountWithoutALootboxIsNeverPaidLaterAndEndlessBossesPayEveryTime) {
    StageScript& stage = *PartsOf(Hub()).stageActive;
    PlayerController& player = *PartsOf(Hub()).playerController;
    player.SetBossesDefeated(2);
    // False marks two bosses as dealt with and gives no chest. The call with true then sees the
    // same count and gives none either.
    stage.DropBossLootboxForCount(false);
    stage.DropBossLootboxForCount(true);
    EXPECT_EQ(QueuedLootboxes(), 0);
    EXPECT_EQ(PartsOf(Hub()).achievements->CountBossesDefeated(), 2);

    // This way of dropping does not look at the count, so two calls queue two chests.
    stage.DropBossLootbox();
    stage.DropBossLootbox();
    EXPECT_EQ(QueuedLootboxes(), 2);
    EXPECT_EQ(player.GrabLootbox()->name, PartsOf(Hub()).gameSettings->lootboxes->bossDefeatedBox->name);
}

TEST_F(Currency, ATrackSavedPastItsGoalPaysOnceItsBarIsShown) {
    PartsOf(Hub()).run.SaveAll();
    BoosterRewardState overfull;
    overfull.count = 7;
    PartsOf(Hub()).save->SetObject("MoneyTrack", overfull);
    PartsOf(Hub()).run.SaveAll();
    // A kill keeps the running game from saving its own track over the overfull one that was just
    // stored.
    Wait(0.1);
    KillAndRelaunch();
    EndOffer();

    PartsOf(Hub()).infoBox->PushMoneyBonusOverview();
    Play("expect MoneyBoost 5\nwait 2");
    EXPECT_EQ(Gems(), 100);
    // One payment takes the count from 7 down to 1, so what went beyond the goal is kept.
    EXPECT_EQ(PartsOf(Hub()).adRewards->GetReward(AdPlacement::MoneyStart)->Count(), 1);
}

TEST_F(Currency, TheBoostBarStopsAtItsLastStep) {
    // The curve is a straight line that returns its input, so the fill can be worked out from the
    // step alone.
    const Ref<Object> bar =
        Build("{Image: {fillAmount: 0}, BoostComboScript: {barFill: ., curveTimeProgress: [[0, 0], [5, 5]]}}");
    const auto combo = bar->GetComponent<BoostComboScript>();
    combo->SetSettings(*PartsOf(Hub()).gameSettings->adSettings);
    const std::vector<float>& lengths = PartsOf(Hub()).gameSettings->adSettings->boostTimersUsed->lengthBonusMoney;
    // The sum of the lengths less half the last one is the time at the middle of the last step.
    const float halfOfTheLast = std::accumulate(lengths.begin(), lengths.end(), 0.0f) - lengths.back() / 2;
    // 99 is meant to lie far beyond the configured steps, so the bar has to hold at the last one.
    combo->SetCombo(99);
    combo->SetComboValue(halfOfTheLast);
    Wait(2);
    combo->SetComboValue(halfOfTheLast);
    const float steps = static_cast<float>(PartsOf(Hub()).gameSettings->adSettings->countMaximumExtensionBonus + 1);
    // With four lengths and five steps, for example, the bar would stand at 3.5 / 5 = 0.7.
    EXPECT_NEAR(bar->GetComponent<Image>()->fillAmount, (static_cast<float>(lengths.size()) - 0.5f) / steps, 1e-4);
}

TEST_F(OfflineEarnings, AShortAbsenceEarnsNothing) {
    simulation.Away(PartsOf(Hub()).gameSettings->Balance().secondsMinimumOffline - 5);
    Play("wait 3\nexpect-no Double");
    EXPECT_EQ(PartsOf(Hub()).economy->offlineEarnings, BigValue(0));
}

TEST_F(OfflineEarnings, AreClaimedPlainOrDoubledAndOnlyOnce) {
    EndOffer();
    // Returns the money gained divided by what was pending: 1 for a plain claim, 2 for a doubled
    // one. The pending amount is read before the taps, because claiming clears it.
    const auto claim = [&](std::string_view taps) {
        Play("away 7200\nexpect Double 10\nwait 0.5");
        const double pending = PartsOf(Hub()).economy->offlineEarnings.ToDouble();
        const double before = Money();
        EXPECT_GT(pending, 0);
        Play(taps);
        Play("wait 4\nexpect-no Double");
        // With the key gone, a later launch has nothing left to pay a second time.
        EXPECT_FALSE(PartsOf(Hub()).save->HasKey("OfflineEarnings"));
        return (Money() - before) / pending;
    };
    EXPECT_NEAR(claim("back\nback"), 1, 0.01);
    // A cancelled video doubles nothing and costs nothing: the earnings can still be claimed
    // plain.
    EXPECT_NEAR(claim("ads cancel\ntap Double\nwait 4\ntap Claim"), 1, 0.01);
    EXPECT_NEAR(claim("ads reward\ntap Double"), 2, 0.01);
}

TEST_F(OfflineEarnings, WaitUnclaimedAndStopAtTheCap) {
    EndOffer();
    Relaunch(30 * 24 * kHour);
    const BigValue cap = PartsOf(Hub()).economy->GetRoulettePrice(100);
    EXPECT_EQ(PartsOf(Hub()).economy->offlineEarnings, cap);
    // A second launch without a claim neither loses the earnings nor lifts them above the cap.
    Relaunch(5);
    Play("expect Double 10");
    EXPECT_EQ(PartsOf(Hub()).economy->offlineEarnings, cap);
}

}  // namespace
}  // namespace game
