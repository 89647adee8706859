/*
 * Plays the shop the way a player does: scripts tap named buttons and confirm or cancel purchases,
 * and the tests then read gems, crystals, queued chests and the running offer from the hub's
 * controllers. Purchases are followed by a kill or a relaunch where the test asks whether they
 * were saved. Other tests change settings or saved state in place and check that the shop hides,
 * disables or refuses what it cannot sell.
 */
#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/base/settings/MediumCurrencySettings.h"
#include "game/base/ui/UI_InfoTop.h"
#include "game/cards/chests/LootboxCost.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/GlobalMoneyController.h"
#include "game/economy/currency/MediumCurrencyController.h"
#include "game/economy/offers/IAPSettings.h"
#include "game/economy/offers/Purchaser.h"
#include "game/economy/packs/IAP_Pack.h"
#include "game/economy/shop/DailyDealShopSection.h"
#include "game/economy/shop/LootboxShopOption.h"
#include "game/economy/shop/LootboxShopSection.h"
#include "game/economy/shop/UI_QuickShop.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "support/EconomyTest.h"

namespace game {
namespace {

using enum IAP_OfferID;

// Adds the steps that the shop tests share. The ASSERT lines in these helpers end only the helper,
// so a test runs on after a failed one.
class Shop : public EconomyTest {
protected:
    void OpenShop() {
        // An info page still on show would be in the way of the shop button, so it gets up to 10
        // seconds to close.
        ASSERT_TRUE(WaitUntil([] { return !PartsOf(Hub()).infoBox->IsShowingInfoPage(); }, 10));
        Play("tap ShopButton\nexpect Shop 5\nwait 0.6");
    }

    void ScrollTo(UI_Shop::FocusOn section) {
        // The page reads the wanted section while it runs, so a short wait has to follow before
        // anything there is tapped.
        Find<UI_Shop>()->contentFocus = section;
        Wait(0.1);
    }

    void BuyOffer() {
        PartsOf(Hub()).infoBox->PushPackOffer();
        Play("expect BuyOffer 10\nwait 0.5\ntap BuyOffer\nwait 0.2\ntap Confirm\nwait 0.1");
    }

    // Empties the queue, so that later counts of chests start from 0.
    void DropLootboxes() {
        PlayerController& player = *PartsOf(Hub()).playerController;
        while (player.HasLootboxToOpen()) player.ConsumeLootbox(*player.GrabLootbox());
    }

    // Moves the player on by editing the saved profile and launching again, instead of playing the
    // way there.
    void TravelToNextIsland() {
        // Wave and name are worked out from the island being left, before its goal is completed.
        const int wave = PartsOf(Hub()).stageActive->StageEndWave() + 1;
        const std::string next = fmt::format("Stage_{}", PartsOf(Hub()).stageActive->StageNumber() + 1);
        PartsOf(Hub()).stageActive->CompleteGoal();
        DropLootboxes();
        // Saving first brings the stored profile up to date, so that the edit below changes just
        // the stage and the wave.
        PartsOf(Hub()).run.SaveAll();
        auto profile =
            PartsOf(Hub()).save->GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID).value();
        profile.currentStage = next;
        profile.wave = wave;
        PartsOf(Hub()).save->SetObject(PlayerController::SAVE_PlayerID, profile);
        Relaunch();
        // Makes sure the edited profile was really used; otherwise the offer checks that follow
        // would describe the old island.
        ASSERT_EQ(PartsOf(Hub()).stageActive->StageName(), next);
        ASSERT_TRUE(PartsOf(Hub()).offerController->IsInitialized());
    }

    // An offer that is no longer active counts as None, whatever the controller still names as
    // current.
    static IAP_OfferID RunningOffer() {
        return PartsOf(Hub()).offerController->IsOfferActive() ? PartsOf(Hub()).offerController->CurrentOffer() : None;
    }
};

TEST_F(Shop, GemsAreGrantedOnConfirmAndSurviveAKill) {
    OpenShop();
    ScrollTo(UI_Shop::FocusOn::Gems);
    // Cancelling must leave the balance at 0 before the same button is tried again.
    Play("tap Gems2/Buy\nwait 0.2\ntap Cancel\nwait 0.2");
    EXPECT_EQ(Gems(), 0);
    Play("tap Gems2/Buy\nwait 0.2\ntap Confirm\nwait 0.1");
    // The kill comes a tenth of a second after the confirmation, so the gems must have been saved
    // as they were granted.
    KillAndRelaunch();
    EXPECT_EQ(Gems(), 500);
}

TEST_F(Shop, CrystalsAndLootboxesCostGems) {
    // The small pack costs 60 gems, as the step from 1060 to 1000 below shows, so 59 is one short.
    GiveGems(59);
    OpenShop();
    ScrollTo(UI_Shop::FocusOn::MediumCurrency);
    Play("tap CrystalsSmall/Buy\nwait 0.2");
    EXPECT_EQ(Crystals(), 0);

    // Setting the shop up again must not make one press buy twice.
    Find<UI_Shop>()->Initialize(WholeHub());
    GiveGems(1001);
    Play("tap CrystalsSmall/Buy\nwait 0.2");
    // A press that was handled twice would leave 940 gems and 400 crystals.
    EXPECT_EQ(Gems(), 1000);
    EXPECT_EQ(Crystals(), 200);
    // The second setup must not add a second tile to the deal's socket either.
    const Ref<Object> dealCard = Find<UI_Shop>()->shopSectionDailyDeal->GetObject().Find("Row/Deal1/Socket");
    EXPECT_EQ(dealCard->GetComponentsInChildren<CardUIScript>().size(), 1u);

    ScrollTo(UI_Shop::FocusOn::Lootboxes);
    Play("tap BeginnerChest/Buy");
    // The chest's price comes from the settings, so the test asks only that something was paid.
    EXPECT_LT(Gems(), 1000);
    EXPECT_EQ(QueuedLootboxes(), 1);
}

TEST_F(Shop, ThePageHeaderFollowsBothBalances) {
    GiveGems(1060);
    OpenShop();
    const Ref<UI_InfoTop> header = Find<UI_Shop>()->GetObject().GetComponentInChildren<UI_InfoTop>();
    ASSERT_TRUE(header);
    const auto shown = [&](std::string_view counter) {
        return header->GetObject().Find(counter)->GetComponentInChildren<Text>()->PlainText();
    };
    // The texts are copied, so they can be compared with what the header shows after the purchase.
    const std::string gemsBefore = shown("Gems");
    const std::string crystalsBefore = shown("Crystals");
    EXPECT_EQ(gemsBefore, PartsOf(Hub()).economy->PremiumCurrencyString());
    EXPECT_EQ(crystalsBefore, PartsOf(Hub()).mediumCurrency->MediumCurrencyString());

    ScrollTo(UI_Shop::FocusOn::MediumCurrency);
    Play("tap CrystalsSmall/Buy\nwait 0.7");
    ASSERT_EQ(Crystals(), 200);
    // A header that never changed is ruled out first; the next line then checks that it shows the
    // right new balance.
    EXPECT_NE(shown("Gems"), gemsBefore);
    EXPECT_EQ(shown("Gems"), PartsOf(Hub()).economy->PremiumCurrencyString());
    EXPECT_NE(shown("Crystals"), crystalsBefore);
    EXPECT_EQ(shown("Crystals"), PartsOf(Hub()).mediumCurrency->MediumCurrencyString());
}

TEST_F(Shop, ADealCardSellsOnce) {
    EndOffer();
    // Deals are counted from 0 in the code and from 1 in the page's names, so deal 1 is Deal2. The
    // copy stays valid over the relaunch.
    const DailyDealInfo deal = PartsOf(Hub()).premium->GetDailyDeal(1);
    EXPECT_EQ(PartsOf(Hub()).premium->TryPurchaseDailyDeal(1), DailyDealPurchaseResult::CantAfford);
    // Twice the price leaves enough for a second purchase, so its refusal after the relaunch comes
    // from the deal being sold and not from a lack of crystals.
    GiveCrystals(2 * deal.price);
    OpenShop();
    Play("expect NewDeal\ntap Deal2/Buy\nwait 0.2\nexpect Deal2/Sold");
    Relaunch();
    EXPECT_EQ(PartsOf(Hub()).premium->TryPurchaseDailyDeal(1), DailyDealPurchaseResult::Unavailable);
    EXPECT_EQ(Crystals(), deal.price);
    EXPECT_TRUE(PartsOf(Hub()).cardController->HasCard(deal.card->dropResult.id));
}

TEST_F(Shop, ADealsCardsAreMadeWhenTheShopFirstShowsThem) {
    EndOffer();
    const Ref<Object> row = Find<UI_Shop>()->shopSectionDailyDeal->GetObject().Find("Row");
    // Counts the card tiles in a deal's socket, which can be asked before the page was ever
    // opened.
    const auto tiles = [&](int deal) {
        return row->Find(fmt::format("Deal{}/Socket", deal + 1))->GetComponentsInChildren<CardUIScript>();
    };
    // A start that never opens the shop pays nothing for its deal.
    for (int deal = 0; deal < 3; ++deal) EXPECT_TRUE(tiles(deal).empty()) << "deal " << deal + 1;

    OpenShop();
    for (int deal = 0; deal < 3; ++deal) {
        const auto shown = tiles(deal);
        ASSERT_EQ(shown.size(), 1u) << "deal " << deal + 1;
        // Each tile must show the card of its own deal, not merely some card.
        EXPECT_EQ(shown[0]->GetCardState()->CardIDeither(),
                  PartsOf(Hub()).premium->GetDailyDeal(deal).card->dropResult.id);
    }
    // Opened again, the shop shows the same tiles.
    Play("back\nwait 1");
    OpenShop();
    for (int deal = 0; deal < 3; ++deal) EXPECT_EQ(tiles(deal).size(), 1u) << "deal " << deal + 1;
}

TEST_F(Shop, ADealThatEndsWhileShownIsReplaced) {
    EndOffer();
    GiveCrystals(1000);
    OpenShop();
    Play("tap Deal1/Buy\nwait 0.2\nexpect Deal1/Sold");
    // Moving the start back by a day ends the deal while the page is open, without waiting or
    // leaving it.
    PartsOf(Hub()).premium->state->dailyDealStartTimestamp -= TimeSpan::FromDays(1);
    // The sold mark goes away with the old deal, and the same button then sells the new one.
    Play("wait 1\nexpect-no Deal1/Sold\nexpect NewDeal\ntap Deal1/Buy\nexpect Deal1/Sold 1");
}

TEST_F(Shop, TheGiftLootboxIsFreeOnceAndThenCostsAVideo) {
    // Makes the gift due right now instead of waiting for its first date.
    PartsOf(Hub()).premium->nextGiftLootbox = PartsOf(Hub()).clock.Now();
    OpenShop();
    Play("tap TakeGift");
    EXPECT_EQ(QueuedLootboxes(), 1);

    // Without this the free chest would still be queued, and the count of 1 below would not show
    // that the video paid.
    DropLootboxes();
    Relaunch();
    OpenShop();
    Play("expect-no TakeGift\ntap WatchGift\nwait 3");
    EXPECT_EQ(QueuedLootboxes(), 1);
    EXPECT_EQ(PartsOf(Hub()).premium->GetGiftLootboxState(), GiftLootboxState::Unavailable);
}

// A video button is kept pressable while a video can be shown, once the screen that holds it has set it up: the
// gift's second chest and the doubling of the offline earnings each turn pressable again after being switched off.
TEST_F(Shop, TheVideoButtonsOfTheGiftAndOfTheOfflineEarningsAreKeptPressable) {
    EndOffer();
    PartsOf(Hub()).premium->nextGiftLootbox = PartsOf(Hub()).clock.Now();
    OpenShop();
    Play("tap TakeGift");
    DropLootboxes();
    // Switches the button off by hand and gives the game a tenth of a second to switch it on
    // again. It returns an assertion result, so a missing button and one that stays off fail with
    // different messages.
    const auto keptPressable = [&](const char* name) {
        const Ref<Object> found = playtest::Sight::Find(name);
        if (!found) return testing::AssertionFailure() << name << " is not shown";
        const Ref<Button> button = found->GetComponent<Button>();
        button->SetInteractable(false);
        Wait(0.1);
        if (button->IsInteractable()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << name << " stays unpressable";
    };
    // Right after the free gift the second chest is on offer for a video, and the new launch has
    // to set its button up again.
    Relaunch();
    OpenShop();
    ASSERT_EQ(PartsOf(Hub()).premium->GetGiftLootboxState(), GiftLootboxState::RV);
    EXPECT_TRUE(keptPressable("WatchGift"));
    // Two hours away bring up the offline earnings, whose Double button is the other one to check.
    Relaunch(7200);
    Play("expect Double 10\nwait 0.5");
    EXPECT_TRUE(keptPressable("Double"));
}

TEST_F(Shop, ADamagedDealIsHidden) {
    // One entry fewer than the page has places for makes the deal damaged.
    PartsOf(Hub()).premium->state->dailyDealInfo->pop_back();
    OpenShop();
    Play("expect-no DailyDeal");
}

TEST_F(Shop, WithoutRowsToDrawFromNoDealIsShown) {
    PartsOf(Hub()).gameSettings->iapSettings->dailyDealSettings.offers.clear();
    PartsOf(Hub()).premium->state->dailyDealInfo.reset();
    // A default start date together with the missing deal calls for a new one, which cannot be
    // drawn from an empty list.
    PartsOf(Hub()).premium->state->dailyDealStartTimestamp = DateTime();
    OpenShop();
    Play("expect-no DailyDeal");
    // A failed draw stores nothing, not even an empty deal.
    EXPECT_FALSE(PartsOf(Hub()).premium->state->dailyDealInfo);
}

TEST_F(Shop, NoDealSellsCurrency) {
    // Deals are drawn at random, so one alone would prove little; 300 in a row give a forbidden
    // card many chances to appear.
    for (int day = 0; day < 300; ++day) {
        PartsOf(Hub()).premium->GenerateNewDailyDeal();
        for (const DailyDealInfo& entry : *PartsOf(Hub()).premium->state->dailyDealInfo)
            ASSERT_NE(GetCardType(entry.card->dropResult.id), CardType::ITEM) << EnumName(entry.card->dropResult.id);
    }
}

TEST_F(Shop, SettingsThatWouldSellNothingAreRefused) {
    const DailyDealSettings sound = PartsOf(Hub()).gameSettings->iapSettings->dailyDealSettings;
    DailyDealSettings deal = sound;
    // Taken off the ignore list, the gems card could be drawn as a deal.
    std::erase(deal.ignoreCards, CardID::E_Gems);
    EXPECT_THROW(deal.Check(), ContentProblem);
    // Starting again from the sound copy keeps the first change from causing the second refusal.
    deal = sound;
    deal.offers[0].card2.cardID = CardID::R_MediumCurrency;
    EXPECT_THROW(deal.Check(), ContentProblem);

    // The pack names a chest that does not exist, which the check over the whole settings has to
    // notice.
    PartsOf(Hub()).gameSettings->iapSettings->hugeOfferBPackData.lootboxA.lootbox = "No_Such_Box";
    EXPECT_THROW(PartsOf(Hub()).gameSettings->Check(), ContentProblem);
}

TEST_F(Shop, OptionsWithoutDataAreDisabledAndTheRestStillSells) {
    // The texts of the messages that the changes below are expected to cause.
    Allow("No pack data defined");
    Allow("Artsetting Offers is missing");
    Allow("PackOffer has error");
    GameSettings& settings = *PartsOf(Hub()).gameSettings;
    std::erase_if(settings.lootboxCost, [](const auto& price) { return price.type == LootBoxType::Beginner; });
    settings.MediumCurrency->packs.clear();
    PartsOf(Hub()).artSettings->offers = nullptr;
    // The shop was set up from the full settings at launch, so it has to be set up again to meet
    // the changed ones.
    Find<UI_Shop>()->Initialize(WholeHub());
    GiveGems(1000);
    OpenShop();
    ScrollTo(UI_Shop::FocusOn::MediumCurrency);
    EXPECT_FALSE(playtest::Sight::Find("CrystalsSmall/Buy")->GetComponent<Button>()->IsInteractable());
    // Called directly, past the button: without a price nothing may be bought, and the gems stay
    // at 1000.
    Find<UI_Shop>()->shopSectionLootbox->OpenLootboxBeginner();
    EXPECT_EQ(Gems(), 1000);
    // A chest that still has its price sells as before, although its neighbours are disabled.
    Find<UI_Shop>()->shopSectionLootbox->OpenLootboxIntermediate();
    EXPECT_EQ(QueuedLootboxes(), 1);

    Allow("No lootbox definition found with name INVALID");
    const auto unnamed = Build("{extends: templates/shop/chest, LootboxShopOption: {lootBoxName: INVALID}}")
                             ->GetComponent<LootboxShopOption>();
    unnamed->Initialize(WholeHub());
    EXPECT_FALSE(unnamed->buyButton->IsInteractable());
    // Asking for details must also cope with a chest whose definition was not found.
    unnamed->OpenLootboxInfo();
}

TEST_F(Shop, APurchaseThatCompletesOnTheMapIsGrantedBackInBattle) {
    // The smallest pack the purchaser accepts: it hands out a pointer to its own product, which is
    // valid only as long as the button lives.
    struct LooseButton : IAP_Pack {
        const IAPProduct* Product() const override { return &product; }
        IAPProduct product;
    };
    // Copied, because opening the map leaves the hub that these settings were reached through.
    const IAPSettings packs = *PartsOf(Hub()).gameSettings->iapSettings;
    PartsOf(Hub()).run.OpenWorldMap();
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "WorldMap"; }, 2));
    {
        // The button is destroyed at the end of this block, before the purchase is confirmed, so
        // completing it may not rely on the button.
        LooseButton button;
        button.product = *packs.FindProduct(IAP_GemPackID::Medium, None);
        // On the map there is no battle hub to ask, so the purchaser is taken from the app, which
        // goes on through the change of scene.
        PartsOf(*AppController::Instance()).purchaser->Buy(button);
    }
    Play("wait 1\ntap Confirm\nwait 2\nback");
    // The gems can be counted once a hub exists again and has finished its setup.
    ASSERT_TRUE(WaitUntil([] { return HubControls::Current() && PartsOf(Hub()).initialized; }, 5));
    Wait(0.1);
    EXPECT_EQ(Gems(), packs.packData.valuePackMedium);
}

TEST_F(Shop, TheQuickShopClosesOnceThePriceIsCovered) {
    GiveGems(30);
    int closed = 0;
    // The callback refers to the local counter, which has to outlive the page.
    PartsOf(Hub()).infoBox->getGems()->ShowModal(CurrencyType::Hard, 143, Action<>::Unowned([&] { ++closed; }), true);
    const char* const buy = "wait 0.5\ntap Gems1/Buy\nwait 0.2\ntap Confirm\nwait 0.5";
    // With 30 gems towards a price of 143, 113 are missing. One pack brings 80, so 33 are still
    // missing after the first. The second makes 190, which covers the price, closes the page and
    // calls back once.
    Play("expect \"113\" 1");
    Play(buy);
    Play("expect \"33\"");
    EXPECT_EQ(closed, 0);
    Play(buy);
    Play("expect-no QuickShop");
    EXPECT_EQ(closed, 1);
}

TEST_F(Shop, ABoughtLootboxOpensAfterAMomentAndSurvivesAKillAtOnce) {
    BuyOffer();
    // A second after the purchase the chest is not yet shown. The kill falls into that gap, and
    // the next launch must still bring up the chest, the 400 gems and the end of the offer.
    Play("wait 1\nexpect-no TapToOpen");
    KillAndRelaunch();
    Play("expect TapToOpen 2");
    EXPECT_EQ(QueuedLootboxes(), 1);
    EXPECT_EQ(Gems(), 400);
    EXPECT_EQ(RunningOffer(), None);
}

TEST_F(Shop, ABuyerClimbsTheLadderIslandByIsland) {
    BuyOffer();
    TravelToNextIsland();
    EXPECT_EQ(RunningOffer(), MediumA);

    EndOffer();
    // A new launch on the same island does not start another offer; reaching the next island does.
    Relaunch();
    EXPECT_EQ(RunningOffer(), None);
    TravelToNextIsland();
    // The medium offer ended without a purchase, so the other variant of the same size follows
    // instead of a larger one.
    EXPECT_EQ(RunningOffer(), MediumB);
}

TEST_F(Shop, TheLadderGoesOnWithoutTheStarterPack) {
    EndOffer();
    TravelToNextIsland();
    EXPECT_EQ(RunningOffer(), SmallA);

    // Delivers the pack directly, as a completed purchase would, without opening the offer page.
    PartsOf(Hub()).purchases->HandleOfferPack("offer", "Small", *PartsOf(Hub()).offerController->CurrentOfferData());
    TravelToNextIsland();
    EXPECT_EQ(RunningOffer(), MediumA);
}

TEST_F(Shop, EventBoostsAreKeptUntilUsed) {
    // The event pack is delivered directly, and the relaunch shows that its boosts were saved.
    PartsOf(Hub()).purchases->HandleOfferPack("event", "Event",
                                              PartsOf(Hub()).gameSettings->iapSettings->packDataEvent_AutoSpawn);
    Relaunch();
    Purchaser::IAPEventStats* stats = PartsOf(Hub()).purchases->ConsumableEventStats();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->spawnLevels, 2);
    *stats = {};
    PartsOf(Hub()).run.SaveAll();
    // Once the boosts are used up, saving removes their key instead of storing empty ones.
    EXPECT_FALSE(PartsOf(Hub()).save->HasKey("IAP_EventStats"));
}

TEST_F(Shop, GlobalMoneyComesFromFinishedIslandsFirst) {
    const double left = Money();
    TravelToNextIsland();
    const double here = Money();
    GlobalMoneyController& global = *PartsOf(Hub()).globalMoneyController;
    // One more than both islands hold together is refused, and nothing is taken.
    EXPECT_FALSE(global.SpendGlobalMoney(left + here + 1));
    // The finished island pays first: with 100 left there and 40 here, spending 101 would take the
    // whole 100 and leave 39 here.
    EXPECT_TRUE(global.SpendGlobalMoney(left + 1));
    EXPECT_NEAR(Money(), here - 1, 0.01);
    // The total now equals this island's money, so the finished island has been emptied.
    EXPECT_NEAR(global.GetGlobalMoney(true).ToDouble(), here - 1, 0.01);
}

}  // namespace
}  // namespace game
