/*
 * Plays through the card screens in the running hub: upgrades, instant purchases, comparison,
 * statistics and ally unlocks. A test first hands out cards and currency or alters the settings,
 * then opens the collection and drives it with the text commands given to Play. Afterwards it
 * reads the controllers or the objects on screen. The commands depend on the screen left by the
 * ones before, so the waits and the number of backs belong to the flow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"

#include "game/base/settings/ResourceConversionSettings.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/CardsTest.h"
#include "game/cards/allies/AllyUnlockUI.h"
#include "game/cards/details/CardUpgradeScreen.h"
#include "game/cards/details/UpgradeStatistic.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardInspectAnimScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/ui/screens/InfoScript.h"
#include "playtest/Sight.h"
#include "support/SmallTexts.h"

namespace game {

using enum CardID;

class CardScreens : public CardsTest {
protected:
    // Pushes the page directly, without tapping its button. The wait after the page shows up lets
    // it settle before a test taps on it.
    void OpenCollection() {
        PartsOf(Hub()).infoBox->PushCollection();
        Play("expect Utilities 10\nwait 1");
    }
};

TEST_F(CardScreens, UpgradeThenInspectAnotherCard) {
    Give(C_TowerSTC, 2);
    GiveCrystals(100);
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1\ntap Details\nwait 1\nexpect \"Fire rate\"\nexpect-no \"Blast radius\"\nback\nwait 1");
    Play(
        "tap Upgrade\nwait 0.3\nexpect \"Level 1\"\nexpect \"Level 2\" 3\nexpect Bars/Damage\nexpect-no "
        "Bars/Splash\nwait 5");
    // Stored levels start at 0 and the screen shows one more, so going from Level 1 to Level 2 is
    // a stored level of 1.
    EXPECT_EQ(Cards().GetActiveSlot(TowerType::STC)->Level(), 1);
    // The stash can be upgraded but has no combat figures, so nothing of the tower inspected
    // before may remain in its window.
    Play("expect-no TowerName\nback\nwait 1\ntap C_Stash\nwait 1\nexpect Upgrade\nexpect-no Stats");
}

// The bars fly in one frame apart in the order they are listed, a bar that sits the upgrade out taking its frame too.
TEST_F(CardScreens, EveryListedBarTakesItsFrameOfTheFlyIn) {
    Give(C_TowerSTC, 2);
    GiveCrystals(100);
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1\ntap Upgrade");
    const Ref<CardUpgradeScreen> screen = Find<CardUpgradeScreen>();
    ASSERT_TRUE(screen);
    // Keeps the frame in which a bar was first told to show and the one in which it was first
    // ready; -1 means not yet.
    struct Bar {
        Ref<UpgradeStatistic> bar;
        Ref<Animator> animator;
        std::int64_t shown = -1;
        std::int64_t ready = -1;
    };
    std::vector<Bar> bars;
    // The position in this list is the bar's place in the fly-in, from which the expected gaps are
    // worked out, so it has to match the order on the screen.
    for (const char* name : {"Damage", "Poison", "Speed", "Range", "Splash", "Stun", "Slow", "Money"}) {
        const Ref<UpgradeStatistic> bar =
            screen->GetObject().Find(std::string("Window/Bars/") + name)->GetComponent<UpgradeStatistic>();
        bars.push_back({bar, bar->GetObject().GetComponentInChildren<Animator>()});
    }
    const auto allDone = [&] { return algo::AllOf(bars, [](const Bar& each) { return each.bar->IsDone(); }); };
    // The limit of 600 frames turns a bar that never finishes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && !allDone(); ++frame) {
        Frame();
        for (Bar& each : bars) {
            if (each.shown < 0 && each.animator->GetBool("Show")) each.shown = Time::FrameCount();
            // A bar that sits out is not recorded as ready, since the gaps are measured between
            // bars in use.
            if (each.ready < 0 && each.bar->IsUsed() && each.bar->IsReady()) each.ready = Time::FrameCount();
        }
    }

    std::vector<int> used;
    for (int index = 0; index < static_cast<int>(bars.size()); ++index)
        if (bars[index].bar->IsUsed()) used.push_back(index);
    ASSERT_GE(used.size(), 2u);
    // With neighbouring bars alone the test would pass even if a bar sitting out took no frame.
    ASSERT_GT(used[1] - used[0], 1) << "the test wants a bar that sits out between two that show";
    for (std::size_t next = 1; next < used.size(); ++next) {
        const Bar& before = bars[used[next - 1]];
        const Bar& after = bars[used[next]];
        // A ready still at -1 would widen the gap by one and could hide a fault. A shown still at
        // -1 makes the gap negative and fails by itself.
        ASSERT_GE(before.ready, 0);
        // If bars 0 and 2 are used and 1 sits out, bar 2 may show 2 frames after bar 0 was ready
        // at the earliest.
        EXPECT_GE(after.shown - before.ready, used[next] - used[next - 1]) << "bar " << used[next];
    }
}

// The level-up says how to move on, in the empty lower part of the screen, clear of the bars.
TEST_F(CardScreens, TheLevelUpAsksForATap) {
    Give(C_TowerSTC, 2);
    GiveCrystals(100);
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1\ntap Upgrade\nexpect \"Tap to continue\" 1\nwait 1.5");
    const Rect cue = playtest::Sight::Find("\"Tap to continue\"")->WorldRect();
    // A rectangle equal to its intersection with the view lies completely inside it.
    EXPECT_EQ(cue.Intersection(Camera::MainView()), cue);
    // World y grows upwards, so the top of the cue has to be below the bottom of the bars.
    EXPECT_LT(cue.max.y, playtest::Sight::Find("CardUpgrade/Window/Bars")->WorldRect().min.y);
    Play("wait 6\nexpect-no \"Tap to continue\"");
}

TEST_F(CardScreens, TheBuyButtonShowsTheWorkshopsNewLevel) {
    Give(C_Roulette, 10);
    GiveCrystals(100);
    OpenCollection();
    Play("tap C_Roulette\nwait 1\ntap Upgrade\nwait 7\nback\nwait 1\nback\nwait 2");
    // The label counts from one, so a single upgrade turns it into 2.
    EXPECT_EQ(playtest::Sight::Find("BuyLevel")->GetComponent<Text>()->PlainText(), "2");
}

TEST_F(CardScreens, InstantBuyCoversALargeShortfallExactly) {
    // Level 2 takes 3 copies and 1001 crystals. The player is 2 copies short and has no crystals,
    // and the offer has to cover both: the expected price converts 2 common copies and the full
    // 1001, after which no crystals are left over.
    PartsOf(Hub()).gameSettings->cardsNeededStash = {{2, 3, 1001}};
    GiveGems(2000);
    OpenCollection();
    Play("tap C_Stash\nwait 1\ntap Upgrade\nwait 1\ntap InstantBuy/Window/Buy\nwait 1");
    EXPECT_EQ(Cards().GetStashLevel(), 1);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(Gems(),
              2000 - PartsOf(Hub()).gameSettings->ResourceConversion->GetConversionCost(2, CardRarity::Common, 1001));
}

// Over the card window and over the comparison, the offer hides the lower window's banner and close button.
TEST_F(CardScreens, InstantBuyHidesTheBannerAndCloseButtonBelowIt) {
    // Sets the price for both passes, as the upgrade tapped in the comparison is that of the
    // active card, the common one.
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 3, 10}};
    Give(R_TowerSTC);
    GiveGems(2000);
    for (const Vec2 size : {Vec2(540, 960), Vec2(450, 975), Vec2(768, 1024)}) {
        // Set before the collection opens, so that the windows are laid out for this size.
        Engine::Current().screenSize = size;
        for (const auto& [card, lower, upgrade] : {std::tuple{"C_TowerSTC", "CardOverview", "Panel/Upgrade"},
                                                   {"R_TowerSTC", "CardComparison", "Active/Upgrade"}}) {
            OpenCollection();
            Play(Format("tap {0}\nwait 1\ntap {1}\nwait 1\nexpect InstantBuy", card, upgrade));
            const Rect cover = playtest::Sight::Find("InstantBuy/Window")->WorldRect();
            for (const char* part : {"Window/Banner", "Window/Close"}) {
                const Rect hidden = playtest::Sight::Find(Format("{0}/{1}", lower, part))->WorldRect();
                // Being equal to its own intersection means that the part is covered completely
                // and not just touched.
                EXPECT_EQ(hidden.Intersection(cover), hidden) << lower << "/" << part << " at " << size.x;
            }
            // Closes the offer, the window below it and the collection, which brings back the hub
            // for the next pass.
            Play("back\nwait 1\nback\nwait 1\nback\nwait 1");
        }
    }
}

TEST_F(CardScreens, CopiesBoughtForAnUpgradeDoNotStartItsLesson) {
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 3, 10}};
    // Reopens the lesson, so that it could start if buying copies counted as earning them. The 10
    // crystals pay for the upgrade itself and leave only the copies to buy.
    PartsOf(Hub()).tutorialController->EditState().completededSTCUpgrade = false;
    GiveGems(2000);
    GiveCrystals(10);
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1\ntap Upgrade\nwait 1\ntap InstantBuy/Window/Buy\nwait 6\nback\nwait 1\nback\nwait 2");
    EXPECT_EQ(Cards().GetCard(C_TowerSTC)->level, 1);
    // The tutorial has to stay at its stage, with no info page opened over the hub.
    EXPECT_EQ(PartsOf(Hub()).tutorialController->CurrentTutorial(), TutorialStage::PLAYING9);
    EXPECT_FALSE(PartsOf(Hub()).infoBox->IsShowingInfoPage());
}

TEST_F(CardScreens, ComparingAndSwitchingChangeTheSlotsAndTheTowers) {
    Play("tap BuySize/Buy\nwait 1");
    for (CardID id : {R_TowerSTC, C_TowerSplash, C_TowerPoison, C_TowerAntiAir, C_TowerFreeze}) Give(id);
    OpenCollection();
    // A card of the family already in a slot takes that slot on Select. The freeze tower further
    // down has no such place, so Select is followed by the choice of a slot.
    Play("tap R_TowerSTC\nwait 1\ntap Select\nwait 1");
    EXPECT_EQ(Cards().activeSlots[0]->CardIDeither(), R_TowerSTC);
    Play("tap C_TowerFreeze\nwait 1\ntap Select\nwait 1\ntap Slot3\nwait 1\nexpect-no Select\nback\nwait 1");
    // The save holds the ids of the active slots in order, and 211000 in the first place is
    // R_TowerSTC.
    Play("expect-no Utilities\nwait 10\nexpect-saved CardActiveSlots 211000;113000;110000;115000");
    // The choice has to reach the battle as well: the newest tower carries the selected card and
    // not the one it replaced.
    EXPECT_EQ(PartsOf(Hub()).levelManager->towers->GetLatestTower()->card()->CardIDeither(), R_TowerSTC);
}

TEST_F(CardScreens, AnUpgradeThatCannotHappenShowsNothing) {
    // Closing the inspection while none is open must do no harm and must not spoil the screens
    // opened below.
    PartsOf(Hub()).infoBox->cardInspect()->PlayBackward();
    PartsOf(Hub()).infoBox->cardInspect()->CloseAndCleanup();
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 3, 10}};
    GiveGems(2000);
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1\ntap Upgrade\nwait 1");
    // Raises the price while the offer for 10 crystals is open. The purchase then no longer covers
    // the upgrade, and the level-up screen must stay away.
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{2, 3, 11}};
    Play("tap InstantBuy/Window/Buy\nwait 1\nexpect-no TowerName");

    // The table now starts at level 3, so there is no row for level 2. Without a requirement there
    // is nothing to offer and nothing to upgrade.
    PartsOf(Hub()).gameSettings->cardsNeededCommon = {{3, 3, 10}};
    Play("tap Upgrade\nwait 1\nexpect-no InstantBuy\nexpect-no TowerName");
    EXPECT_EQ(Cards().GetCard(C_TowerSTC)->level, 0);
}

TEST_F(CardScreens, TheTutorialCanHoldTheLastGridInView) {
    OpenCollection();
    Play("expect-no Tabs");
    // The target sits in the last grid, so the page has to scroll to it, and the wait gives it
    // time to do so.
    PartsOf(Hub()).infoBox->collectionUI()->SetTutorialHandTarget(C_TowerAntiAir);
    Wait(0.5);
    const Object& page = PartsOf(Hub()).infoBox->collectionUI()->GetObject();
    // Checks the position of the tile, not its full outline.
    EXPECT_TRUE(page.Find("Scroll")->WorldRect().Contains(page.Find("C_TowerAntiAir")->Position()));
}

TEST_F(CardScreens, BothCardScreensShowTheCardsOwnDPS) {
    Give(C_TowerSTC, 2);
    // Taken from the card itself before the screens open, so both are compared with one source and
    // not merely with each other.
    const std::string dps = Cards().GetActiveSlot(TowerType::STC)->DPS().ValueString();
    const auto shown = [](std::string_view screen) {
        return playtest::Sight::Find(std::string(screen) + "/Dps/Value")->GetComponent<Text>()->PlainText();
    };
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1");
    EXPECT_EQ(shown("CardOverview/Window/Panel/Stats"), dps);
    Play("tap Details\nwait 1");
    EXPECT_EQ(shown("StatDetails/Window/Total"), dps);
}

// A stat has one icon and one word on the card, in its statistics and in the comparison, and every row says what it is.
TEST_F(CardScreens, EachStatHasOneIconAndOneWordOnEveryScreen) {
    Give(C_TowerSTC, 2);
    Give(R_TowerSTC);
    using Look = std::pair<Sprite, std::string>;
    const auto look = [](const std::string& row) {
        const Ref<Object> shown = playtest::Sight::Find(row);
        EXPECT_TRUE(shown) << row;
        // The failed expectation does not end the test, so an empty look is returned instead of
        // following a null reference.
        if (!shown) return Look{};
        return Look{shown->Find("Icon")->GetComponent<Image>()->sprite,
                    shown->Find("Caption")->GetComponent<Text>()->PlainText()};
    };
    OpenCollection();
    Play("tap C_TowerSTC\nwait 1");
    const Look dps = look("CardOverview/Window/Panel/Stats/Dps");
    const Look power = look("CardOverview/Window/Panel/Stats/Multiplier");
    // If the two icons were the same, the comparisons below could not tell a mix-up of the rows.
    EXPECT_NE(dps.first, power.first);
    Play("tap Details\nwait 1");
    EXPECT_EQ(look("StatDetails/Window/Total/Dps"), dps);
    // Damage itself is not damage per second.
    const Ref<Object> rows = playtest::Sight::Find("StatDetails/Window/Rows");
    ASSERT_TRUE(rows);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(rows->Children().empty());
    for (const Object* row : rows->Children())
        EXPECT_NE(row->Find("Icon")->GetComponent<Image>()->sprite, dps.first) << row->Path();
    Play("back\nwait 1\nback\nwait 1\ntap R_TowerSTC\nwait 1");
    // Both sides are held against the looks read from the card's own window, so a side with a
    // different icon or word is named in the failure.
    for (const char* side : {"Active", "Candidate"}) {
        EXPECT_EQ(look(Format("CardComparison/Window/{0}/Stats/Dps", side)), dps) << side;
        EXPECT_EQ(look(Format("CardComparison/Window/{0}/Stats/Multiplier", side)), power) << side;
    }
}

TEST_F(CardScreens, ADuplicateAllyStepsUpAndCanBeLookedAt) {
    Give(C_ALLY_2, 3);
    PartsOf(Hub()).infoBox->PushAllyUnlock(C_ALLY_2);
    const auto ally = Find<AllyUnlockUI>()->GetObject().GetComponentInChildren<AllyCardUI>();
    Play("expect AllyUnlock/Back 10\nwait 1");
    // The unlock opens at the level before the new copy and steps up to 3 on the first tap; the
    // second tap closes it. The taps go to a bare position, not to a button.
    EXPECT_EQ(ally->Level(), 2);
    Play("tap 10,500\nwait 2");
    EXPECT_EQ(ally->Level(), 3);
    Play("tap 10,500\nwait 1\nexpect-no AllyUnlock/Hint");

    // Has to be set before the collection opens, as the allies' tab depends on the player's
    // cohort.
    PartsOf(Hub()).gameState->cohort = CohortType::StageTournament;
    OpenCollection();
    PartsOf(Hub()).infoBox->collectionUI()->SwitchToTab(CollectionTabs::Allies);
    Play("wait 0.5\ntap \"Madame Mire\"\nexpect \"Level 3\" 1\nexpect \"+30%\" 2");
}

// On a phone 360 page pixels across, every word on the collection's two tabs and on each window that opens from them,
// an ally's, a card's and those that a card's window opens, reads at 11 page pixels or more in either language. The
// allies' tab is shown from the wave that opens the map on, to the players of the events.
TEST_F(CardScreens, EveryWordOfTheCollectionReadsOnANarrowPhone) {
    Player().SetWave(12);
    // The frozen ally stays locked; the others have the longest names and family labels.
    for (CardID id : {C_ALLY_1, C_ALLY_2, C_ALLY_4}) Give(id);
    // The tower is upgraded once in each language, so there have to be copies and crystals for two
    // upgrades.
    Give(C_TowerSTC, 12);
    Give(R_TowerSTC);
    for (CardID id : {C_TowerSplash, C_TowerPoison, C_TowerAntiAir, C_TowerFreeze}) Give(id);
    GiveCrystals(1000);
    Relaunch();
    // Set after the relaunch and on the hub it brought up, not on the one from before.
    PartsOf(Hub()).gameState->cohort = CohortType::StageTournament;
    // 1080 pixels across 360 page pixels makes 3 to one, so 11 page pixels are 33 on this screen.
    Engine::Current().screenSize = {1080, 2340};
    // A step starts from the screen on which the one before it ended, so steps cannot be reordered
    // or left out without adapting the next.
    struct Step {
        const char* screen;
        std::string play;
    };
    // Gathers the texts met on the way through all steps and both languages, for the check at the
    // end.
    std::set<std::string> seen;
    // The ally's window is opened by tapping its visible name, which changes with the language.
    for (const auto& [language, ally] : {std::pair{"English", "Madame Mire"}, {"Spanish", "Doña Ciénaga"}}) {
        Localization::Get().SetLanguage(language);
        PartsOf(Hub()).infoBox->PushAllyUnlock(C_ALLY_4);
        for (const Step& step : {
                 Step{"the ally's unlock", "expect AllyUnlock/Back 10\nwait 1\ntap 10,500\nwait 2"},
                 {"the allies' tab",
                  "tap 10,500\nwait 1\ntap CardsButton\nexpect Utilities 10\nwait 1\ntap AlliesTab\nwait 1"},
                 {"the ally's window", Format("tap \"{0}\"\nwait 1", ally)},
                 {"the cards' tab", "back\nwait 1\ntap CardsTab\nwait 1"},
                 {"the card's window", "tap C_TowerSTC\nwait 1"},
                 {"the card's stats", "tap Details\nwait 1"},
                 {"the card's upgrade", "back\nwait 1\ntap Upgrade\nwait 1.2"},
                 {"the comparison", "wait 6\nback\nwait 1\ntap R_TowerSTC\nwait 1"},
                 {"the instant upgrade", "tap Candidate/Upgrade\nwait 1"},
                 {"the switch", "back\nwait 1\nback\nwait 1\ntap C_TowerFreeze\nwait 1\ntap Select\nwait 1"},
             }) {
            Play(step.play);
            EXPECT_THAT(testing_support::TextsTooSmallOnANarrowPhone(seen), testing::IsEmpty())
                << step.screen << " in " << language;
        }
        // Returns to the hub, where the pass for the second language begins.
        Play("back\nwait 1\nback\nwait 1\nback\nwait 1");
    }
    // Words from different windows and from both languages prove that the screens were really
    // reached; a step that found no text at all would otherwise pass.
    for (const char* text : {"Doña Ciénaga", "Tiro rápido", "Gunner Tusk", "Rapid fire", "Damage per second",
                             "Potencia", "Haz sitio", "Mejorar ya", "Estadísticas", "¡Se une un aliado!"})
        EXPECT_TRUE(seen.contains(text)) << text;
}

}  // namespace game
