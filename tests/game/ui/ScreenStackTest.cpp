/*
 * Drives the hub's info screens in a running game and checks which screen is on top, what waits
 * behind it and what is left once all are closed. The fixture skips the tutorial and opens the
 * menu; the tests then open screens directly, through InfoScript or through UIResourced, and let
 * simulated time pass before looking, because opening and closing are not finished within the
 * call. InfoScript's infoStack is the state most tests read: it refers to the top screen and is
 * empty when none is open. Input comes as scripted taps, raw touches or the back key. The last
 * test needs no hub and builds UIResourced holders from content text.
 */
#include <malloc.h>

#include "engine/audio/Audio.h"
#include "engine/input/InputState.h"
#include "game/base/BaseGameController.h"
#include "game/economy/boosts/BonusOverviewScript.h"
#include "game/economy/boosts/BonusUIController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/UIController.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/PopupView.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "game/ui/screens/UIResourced.h"
#include "playtest/Sight.h"
#include "support/EngineTest.h"
#include "support/SkipTutorial.h"

namespace game {
namespace {

class ScreenStackTest : public GameTest {
protected:
    void SetUp() override {
        // The order matters: the wait for a clear screen comes after the skip, and the menu button
        // is tapped only once no info page is showing. A fatal failure here makes GoogleTest skip
        // the test body.
        SkipTutorialAndOffer(simulation);
        // An open menu holds the battle, so that no banner or offer comes between the screens.
        ASSERT_TRUE(WaitUntil([&] { return !Screens().IsShowingInfoPage(); }, 10));
        Play("tap MenuButton");
    }

    // The helpers look the hub up anew at each call, so they follow HubControls::Current() and
    // keep no reference of their own.
    static BaseGameController& Hub() { return *HubControls::Current(); }
    // The whole hub. Its declaration is enough to hand it to Initialize; a test that uses it includes its header.
    static GameController& WholeHub() { return *HubControls::Current(); }
    static InfoScript& Screens() { return *PartsOf(Hub()).infoBox; }
    static UIResourced& Lazy() { return Screens().ResourcedUI(); }

    // A plain screen that stays when it is closed.
    static Ref<InfoPopup> NewScreen() {
        // Each call makes a separate copy of the same template, so the screens in a test differ
        // only by identity and all answer to the same "Got it!" button. They hang under the
        // UIResourced object but do not pass through its loaders, which is why they outlive a
        // close.
        const auto screen =
            Instantiate(Content::LoadTemplate<InfoPopup>("screens/battle/merge_reminder"), &Lazy().GetObject());
        screen->Initialize(WholeHub());
        return screen;
    }

    // Long enough for a screen with the template's own close delay to finish. A test that sets a
    // longer closeDelay has to wait longer itself.
    void Settle() { Wait(0.5); }

    // Checks the same fact in three places, since the stack, the visible state and the run's info
    // view could drift apart. These are EXPECTs, so one run reports all that disagree.
    static void ExpectAllClear() {
        EXPECT_FALSE(Screens().infoStack);
        EXPECT_FALSE(Screens().IsVisible());
        EXPECT_FALSE(PartsOf(Hub()).run.IsInfoView());
    }
};

TEST_F(ScreenStackTest, RequestsWaitTheirTurnAndModalsStack) {
    const auto first = NewScreen(), second = NewScreen(), modal = NewScreen();
    first->RequestPage();
    second->RequestPage();
    modal->ShowModal();
    // This close comes while the modal lies on top, and it must not take effect: first stays
    // visible and later needs a tap of its own.
    first->Close();
    Settle();
    EXPECT_TRUE(first->IsVisible());
    EXPECT_FALSE(second->IsVisible());
    // The two are first and modal. The second request is still waiting, so it does not count.
    EXPECT_EQ(Screens().GetModalCount(), 2);

    // The expected order of unwinding: the modal goes first, then the page beneath it, and only
    // then does the waiting request open. The run must stay in info view through the handover from
    // first to second.
    for (const auto& top : {modal, first, second}) {
        EXPECT_EQ(Screens().infoStack, top);
        EXPECT_TRUE(PartsOf(Hub()).run.IsInfoView());
        Play("tap \"Got it!\"");
        Settle();
    }
    ExpectAllClear();
}

TEST_F(ScreenStackTest, SecondCloseDuringTheDelayDoesNothing) {
    const auto screen = NewScreen();
    int closes = 0;
    // Reopens the screen from within its own close event, on the first close only. If a second
    // close were still pending, it would hit the reopened screen, and closes would reach 2.
    screen->onClosed.AddListener(screen, [&] {
        if (++closes == 1) screen->ShowModal();
    });
    screen->ShowModal();
    // The second round comes 0.1 after the first, while the first close is still pending. The back
    // key must report true both times: a closing screen still consumes it.
    for (int press = 0; press < 2; ++press) {
        EXPECT_TRUE(screen->ProcessBackButtonPress());
        screen->ForceClose();
        Wait(0.1);
    }
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen->IsVisible());
}

TEST_F(ScreenStackTest, AnyOrderOfOpeningAndClosingUnwinds) {
    const std::array screens{NewScreen(), NewScreen(), NewScreen(), NewScreen()};
    // One screen closes far more slowly than the longest random wait of 0.3, so later moves often
    // reach it while it is still closing. The wait of 2 further down outlasts this delay.
    screens[0]->closeDelay = 1.5f;
    // The fixed seed makes the sequence repeatable, so the round number in a failure message is
    // enough to find it again.
    RandomSource dice(7);
    for (int round = 0; round < 150; ++round) {
        for (int move = 0; move < 12; ++move) {
            // The upper bound of the integer range is exclusive: 0 to 3 pick a screen here, and 0
            // to 5 pick a move below, with 5 falling to the default, a short wait.
            InfoPopup& screen = *screens[dice.Range(0, 4)];
            switch (dice.Range(0, 6)) {
                case 0: screen.RequestPage(); break;
                case 1: screen.ShowModal(); break;
                // Opens the same screen twice in a row by two routes, so a duplicate entry on the
                // stack would show up in the unwinding.
                case 2: Screens().ShowModal(screen, true), screen.ShowModal(); break;
                case 3: screen.Close(); break;
                case 4: screen.ForceClose(); break;
                default: Wait(dice.Range(0.0f, 0.3f));
            }
        }
        // From here on only what a player can do: the top screen is there to be seen, and the back key closes it.
        for (Wait(2); const Ref<InfoPopup> top = Screens().infoStack; Wait(2)) {
            ASSERT_EQ(top->GetComponent<CanvasGroup>()->alpha, 1) << "round " << round;
            ASSERT_TRUE(top->AllowedToClose()) << "round " << round;
            top->ProcessBackButtonPress();
        }
        for (const auto& screen : screens) ASSERT_FALSE(screen->IsActiveSelf()) << "round " << round;
        ExpectAllClear();
    }
}

TEST_F(ScreenStackTest, LazyScreensLeaveNothingBehind) {
    // The ASSERTs inside return from the lambda only, not from the test.
    const auto cycle = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Screens().PushMergeInfo();
            const Ref<InfoPopup> screen = Screens().infoStack;
            Frame();
            screen->SetClosed();
            // SetClosed does not unload at once: the screen is still loaded right after the call
            // and gone 0.04 later.
            ASSERT_TRUE(Lazy().IsLoaded(LazyScreens::MergeReminder));
            Wait(0.04);
            // The local reference does not keep the screen alive; it turns empty when the object
            // is destroyed.
            ASSERT_FALSE(screen);
            ASSERT_FALSE(Lazy().IsLoaded(LazyScreens::MergeReminder));
        }
    };
    // The simulation's log of sounds grows by a line for each opening.
    Engine::Current().GetAudio().MuteEffects(true);
    // Warms up first, so that memory taken once and then reused is already in the baseline.
    cycle(200);
    const std::size_t components = FindAll<Component>().size();
    // The bytes in use as glibc's allocator counts them. The list from FindAll is a temporary and
    // is freed before this reading, here and at the end.
    const std::size_t bytes = mallinfo2().uordblks;
    cycle(1000);
    EXPECT_EQ(FindAll<Component>().size(), components);
    // The allowance is spread over 1000 cycles: 16 bytes kept per cycle would already reach 16,000
    // and fail, while a few one-off allocations pass.
    EXPECT_LT(mallinfo2().uordblks, bytes + 16'000);
}

TEST_F(ScreenStackTest, ScreenThatCannotBeLoadedOpensNothing) {
    Allow("Could not load");
    // Two ways to fail: TowerUpgrade has no loader at all, while MergeReminder has one whose path
    // leads nowhere. Neither may leave the hub in info view.
    Lazy().RequestPage(LazyScreens::TowerUpgrade);
    Lazy().GetLoader(LazyScreens::MergeReminder)->resourcePath.path = "screens/missing";
    Screens().PushMergeInfo();
    EXPECT_TRUE(simulation.LogHolds("Could not load LazyScreen TowerUpgrade"));
    EXPECT_TRUE(simulation.LogHolds("Could not load LazyScreen MergeReminder"));
    ExpectAllClear();
}

TEST_F(ScreenStackTest, EveryScreenIsFoundByItsValueAndOpensByItsName) {
    for (const LazyScreens screen : EnumValues<LazyScreens>())
        EXPECT_EQ(Lazy().GetLoader(screen) != nullptr, screen != LazyScreens::TowerUpgrade) << EnumName(screen);
    // Loads the template behind each listed name, so a wrong path or a template without an
    // InfoPopup fails here and not when a player opens the screen.
    for (const auto& [name, loader] : Lazy().Loaders())
        EXPECT_TRUE(Content::LoadTemplate<InfoPopup>(loader.resourcePath.path)) << name;

    Screens().Push("mergeReminder");
    Settle();
    // Two empty references would compare equal, so the stack is checked before the comparison.
    ASSERT_TRUE(Screens().infoStack);
    EXPECT_EQ(Screens().infoStack, Lazy().GetInstance(LazyScreens::MergeReminder, false));
    Allow("Could not load");
    Screens().Push("noSuchScreen");
    EXPECT_TRUE(simulation.LogHolds("Could not load LazyScreen noSuchScreen\nIt has no loader."));
}

TEST_F(ScreenStackTest, AddingABoostIsAskedOfBothPagesWithoutLoadingThem) {
    // Asking must not load a page just to learn that it adds nothing. The money page stays
    // unloaded even when the answer comes from the tower page.
    EXPECT_FALSE(Screens().IsAddingBoost());
    EXPECT_FALSE(Lazy().IsLoaded(LazyScreens::MoneyBoost));
    EXPECT_FALSE(Lazy().IsLoaded(LazyScreens::TowerBoost));

    Screens().PushTowerSpeedBonusOverview();
    Settle();
    const auto page = Lazy().GetInstance<BonusOverviewScript>(LazyScreens::TowerBoost, false, false);
    ASSERT_TRUE(page);
    page->StartVisualizingBoost();
    EXPECT_TRUE(Screens().IsAddingBoost());
    EXPECT_FALSE(Lazy().IsLoaded(LazyScreens::MoneyBoost));
}

TEST_F(ScreenStackTest, TheBoostButtonsReachWhicheverCopyOfTheirScreenIsOpen) {
    BonusUIController& buttons = PartsOf(Hub()).uiController->bonusUI();
    const auto open = [&] {
        Screens().PushTowerSpeedBonusOverview();
        Settle();
        return Lazy().GetInstance<BonusOverviewScript>(LazyScreens::TowerBoost, false, false);
    };
    // Past its limit, a screen refuses to take more.
    constexpr float kTooLong = 1e6;
    const auto expectReached = [&](const Ref<BonusOverviewScript>& page) {
        ASSERT_TRUE(page);
        // Sets both the refusing and the accepting state, so the result does not depend on what an
        // earlier call left behind.
        buttons.UpdateTowerSpeedBonusTimerFill(kTooLong);
        EXPECT_TRUE(page->NotAllowedToAccept());
        buttons.UpdateTowerSpeedBonusTimerFill(0);
        EXPECT_FALSE(page->NotAllowedToAccept());
    };

    // With no screen open, there is nothing to reach.
    buttons.UpdateTowerSpeedBonusTimerFill(kTooLong);
    const Ref<BonusOverviewScript> first = open();
    expectReached(first);
    first->Close();
    Settle();
    // The first copy has to be gone, so that the next open makes a new one. A reference to the
    // first copy kept by the controller would then miss the second.
    ASSERT_FALSE(first);
    expectReached(open());
}

// The frame's step shows a boost that is off in one go; its open screen must end as the calls one by one leave it.
TEST_F(ScreenStackTest, ABoostThatIsOffLooksTheSameShownInOneGo) {
    BonusUIController& buttons = PartsOf(Hub()).uiController->bonusUI();
    constexpr float kNext = 300, kTooLong = 1e6;
    // One row per boost, so both run through the same steps. Several members share a type, combo
    // with battery and the three that take a float, so entries swapped in a row would still
    // compile; keep them in the order of the fields.
    struct Boost {
        LazyScreens screen;
        void (InfoScript::*push)();
        void (BonusUIController::*combo)(int);
        void (BonusUIController::*battery)(int);
        void (BonusUIController::*amount)(float);
        void (BonusUIController::*timeFill)(float);
        void (BonusUIController::*timerFill)(float);
        void (BonusUIController::*inOneGo)(float, float, float);
    };
    const Boost boosts[] = {
        {LazyScreens::MoneyBoost, &InfoScript::PushMoneyBonusOverview, &BonusUIController::UpdateMoneyBonusCombo,
         &BonusUIController::UpdateMoneyBonusBattery, &BonusUIController::UpdateMoneyBonusAmount,
         &BonusUIController::ShowMoneyBonusTimeFill, &BonusUIController::UpdateMoneyBonusTimerFill,
         &BonusUIController::ShowMoneyBonusOff},
        {LazyScreens::TowerBoost, &InfoScript::PushTowerSpeedBonusOverview,
         &BonusUIController::UpdateTowerSpeedBonusCombo, &BonusUIController::UpdateTowerSpeedBonusBattery,
         &BonusUIController::UpdateTowerSpeedBonusAmount, &BonusUIController::ShowTowerSpeedBonusTimeFill,
         &BonusUIController::UpdateTowerSpeedBonusTimerFill, &BonusUIController::ShowTowerSpeedBonusOff},
    };
    for (const Boost& boost : boosts) {
        (Screens().*boost.push)();
        Settle();
        const auto page = Lazy().GetInstance<BonusOverviewScript>(boost.screen, false, false);
        ASSERT_TRUE(page);
        // A running boost with extensions, past the screen's limit.
        const auto running = [&] {
            (buttons.*boost.combo)(3);
            (buttons.*boost.battery)(2);
            (buttons.*boost.amount)(kTooLong);
            (buttons.*boost.timeFill)(kTooLong);
            (buttons.*boost.timerFill)(kTooLong);
            EXPECT_TRUE(page->NotAllowedToAccept());
            return playtest::Sight::Describe();
        };
        const std::string before = running();
        (buttons.*boost.combo)(0);
        (buttons.*boost.battery)(0);
        (buttons.*boost.amount)(kNext);
        (buttons.*boost.timeFill)(0);
        (buttons.*boost.timerFill)(-1);
        const std::string oneByOne = playtest::Sight::Describe();
        EXPECT_FALSE(page->NotAllowedToAccept());
        // Shows that the description notices the change at all; without this, the equality below
        // would prove nothing.
        EXPECT_NE(oneByOne, before);

        // Brings back the running state first, so that the single call starts from the same point
        // as the five calls did. Its arguments repeat theirs, 300, 0 and -1, and it must clear
        // combo and battery without being told.
        EXPECT_EQ(running(), before);
        (buttons.*boost.inOneGo)(kNext, 0, -1);
        EXPECT_EQ(playtest::Sight::Describe(), oneByOne);
        EXPECT_FALSE(page->NotAllowedToAccept());
        page->Close();
        Settle();
    }
}

TEST_F(ScreenStackTest, BossRetryWaitsForAnOfferButNotForItsTemplate) {
    // Loads the offer without opening it, then marks it as requested. The retry must wait on that
    // mark and not on the instance being there.
    const Ref<InfoPopup> offer = Lazy().GetInstance(LazyScreens::Offers);
    offer->MarkRequested();
    Screens().PushRetryBossInfo("12");
    Settle();
    EXPECT_FALSE(Lazy().GetLoader(LazyScreens::RetryBoss)->HasInstance());
    // Nothing pushes the retry again after this; the waiting request has to notice by itself and
    // open within the settling time.
    offer->isRequested = false;
    Settle();
    EXPECT_EQ(Screens().infoStack, Lazy().GetInstance(LazyScreens::RetryBoss, false));
    // Rules out that the line above compared two empty references.
    EXPECT_TRUE(Screens().infoStack);
}

TEST_F(ScreenStackTest, WithdrawnBossRetryNeverOpens) {
    const auto screen = NewScreen();
    screen->RequestPage();
    Screens().PushRetryBossInfo("12");
    // Withdrawn while the other page still holds the retry back. Closing that page would otherwise
    // give the retry its turn.
    Screens().HideRetryBossInfo();
    screen->Close();
    Settle();
    EXPECT_FALSE(Lazy().GetLoader(LazyScreens::RetryBoss)->HasInstance());
    ExpectAllClear();
}

TEST_F(ScreenStackTest, WithdrawnTermsLeaveTheOpenScreenAlone) {
    const auto screen = NewScreen();
    screen->RequestPage();
    Screens().PushTermsAndConditions();
    Screens().HideTermsAndConditions();
    // The info view belongs to the page that is still open, so hiding the terms must not end it.
    EXPECT_TRUE(PartsOf(Hub()).run.IsInfoView());
    screen->Close();
    Settle();
    ExpectAllClear();

    // A withdrawal must not block a later request: with nothing else open, the terms appear and
    // close by their own button.
    Screens().PushTermsAndConditions();
    Play("wait 0.5\ntap Terms/Window/Close");
    ExpectAllClear();
}

TEST_F(ScreenStackTest, NewMessageBoxReplacesTheOld) {
    int answers = 0;
    PopupView::Show(nullptr, false, "first");
    PopupView::Show({&Hub(), [&] { ++answers; }}, false, "second");
    // A single tap has to clear both texts. Had the boxes stacked, one of them would remain.
    Play("wait 0.5\ntap \"Got it!\"\nexpect-no \"first\"\nexpect-no \"second\"");
    EXPECT_EQ(answers, 1);
}

TEST_F(ScreenStackTest, BlockerSwallowsTapsUntilItTimesOut) {
    const auto screen = NewScreen();
    screen->ShowModal();
    Settle();
    int timeOuts = 0;
    PartsOf(Hub()).interactionBlocker->onTimeOut.AddListener(screen, [&](InteractionBlockReason) { ++timeOuts; });
    PartsOf(Hub()).interactionBlocker->Block(InteractionBlockReason::MilestoneUnlockSequence, 10);
    // Starts a second block over the first. One timeout within the wait of 1 shows that the 10
    // given above no longer holds, and that the two blocks do not each report an end.
    screen->BlockInteractionGenericButton();
    simulation.Tap(WorldToScreen(screen->GetObject().Find("OK")->Position()));
    Wait(1);
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(timeOuts, 1);
    Play("tap \"Got it!\"");
    Settle();
    ExpectAllClear();
}

TEST_F(ScreenStackTest, PressesThatStraddleABlockAreNoClicks) {
    const auto screen = NewScreen();
    screen->ShowModal();
    Settle();
    const Vec2 ok = WorldToScreen(screen->GetObject().Find("OK")->Position());
    InputState& finger = Engine::Current().GetInput();
    InteractionBlocker& blocker = *PartsOf(Hub()).interactionBlocker;

    // Down before the block and up during it, then down during it and up after it.
    finger.TouchDown(0, ok);
    // Lets the input see the finger go down before the block begins.
    Frame();
    blocker.Block(InteractionBlockReason::MilestoneUnlockSequence, 1);
    finger.TouchUp(0, ok);
    Wait(0.5);
    finger.TouchDown(0, ok);
    // The block lasts 1 and the second press starts about 0.5 into it; this wait carries on to
    // about 1.5, past its end, with the finger still down.
    Wait(1);
    EXPECT_FALSE(blocker.Blocked());
    finger.TouchUp(0, ok);
    Settle();
    EXPECT_TRUE(screen->IsVisible());

    // A whole press after the block works again, so the screen stayed open because of the block
    // and not because its button was dead.
    Play("tap \"Got it!\"");
    Settle();
    ExpectAllClear();
}

using LazyScreenContent = EngineTest;

TEST_F(LazyScreenContent, AScreenIsOneLineAndAFaultyLineIsRefused) {
    const auto holder = Build(
                            "UIResourced: {screens: {offers: {template: screens/shop/quick_pack_offer},"
                            " fresh: {template: screens/battle/merge_reminder}}}")
                            ->GetComponent<UIResourced>();
    EXPECT_EQ(holder->GetLoader(LazyScreens::Offers), holder->GetLoader("offers"));
    ASSERT_TRUE(holder->GetLoader("fresh"));
    EXPECT_EQ(holder->GetLoader("fresh")->resourcePath.path, "screens/battle/merge_reminder");
    EXPECT_FALSE(holder->GetLoader(LazyScreens::GDPR));

    // By value, each holder answers from its own list, as the search by name does, also for a copy of a
    // holder that has been asked already.
    const auto other = Build(
                           "UIResourced: {screens: {fresh: {template: screens/battle/merge_reminder},"
                           " rateUs: {template: screens/battle/merge_reminder},"
                           " offers: {template: screens/shop/quick_pack_offer}}}")
                           ->GetComponent<UIResourced>();
    // Asked before copying, so that anything the holder remembers from a search is already there
    // when the copy is made.
    ASSERT_TRUE(other->GetLoader(LazyScreens::RateUs));
    const auto copy = Instantiate(other->GetObject())->GetComponent<UIResourced>();
    // The first holder is asked again at the end, after the others, to show that their answers did
    // not disturb its own.
    for (UIResourced* asked : {holder.Get(), other.Get(), copy.Get(), holder.Get()})
        for (const LazyScreens screen : EnumValues<LazyScreens>()) {
            const std::string_view name = UIResourced::LoaderName(screen);
            // A value with an empty loader name must give null; the others must agree with the
            // search by name, which may also find nothing.
            EXPECT_EQ(asked->GetLoader(screen), name.empty() ? nullptr : asked->GetLoader(name)) << EnumName(screen);
            EXPECT_EQ(asked->IsLoaded(screen), asked->GetLoader(screen) && asked->GetLoader(screen)->IsLoaded());
        }
    // The copy must point to its own loader, not to that of the holder it came from.
    EXPECT_NE(copy->GetLoader(LazyScreens::Offers), other->GetLoader(LazyScreens::Offers));

    const std::pair<std::string, std::string> faults[] = {
        {"{a: {template: screens/nowhere}}", "no template"},
        {"{a: {}}", "template"},
    };
    // Both faults must throw while the content is being built, before anyone asks for the screen:
    // one names a template that does not exist, the other names none.
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Build("UIResourced: {screens: " + fault.first + "}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)))
            << fault.first;
}

}  // namespace
}  // namespace game
