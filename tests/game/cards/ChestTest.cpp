/*
 * Drives chest openings from the draw to the claim, partly through the opening screen and partly
 * by calling its script directly. The odds tests call the static Roll and count the drops. The
 * screen tests put a box name in the player's queue, wait until it can be tapped open, tap through
 * the reveal and then press buttons on the summary. The roll exists before the first tap, so a
 * test copies it early and later compares it with the card copies and currency the player holds.
 * Changes to the shared lootbox catalogue are made before the box is queued.
 */
#include <gtest/gtest.h>

#include "engine/content/Describe.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "game/cards/CardsTest.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/ui/screens/InfoScript.h"
#include "playtest/Sight.h"
#include "support/SmallTexts.h"

namespace game {

using enum CardID;

class Lootbox : public CardsTest {
protected:
    // Goes straight to the draw with the real collection, cohort and default drop table, without a
    // queue or a screen, so a test can roll thousands of times quickly.
    static LootBoxResult Roll(const LootboxDefinition& lootbox) {
        return LootboxOpeningScript::Roll(Cards(), LootboxCatalogue(), PartsOf(Hub()).run.Cohort(), lootbox,
                                          LootboxCatalogue().defaultDropTable);
    }

    // The tower check comes first, so GetRarity is asked about tower cards alone; items and other
    // cards in a roll do not count.
    static int CountRarity(const std::vector<DropResult>& drops, CardRarity rarity) {
        return static_cast<int>(std::count_if(drops.begin(), drops.end(), [&](const DropResult& drop) {
            return IsTowerCard(drop.id) && GetRarity(drop.id) == rarity;
        }));
    }

    // Copies gives 0 for a card the player lacks, so the sum can run over the whole enum. Taken
    // before and after an opening, the difference is what was granted.
    static int AllCopies() {
        int copies = 0;
        for (CardID id : EnumValues<CardID>()) copies += Copies(id);
        return copies;
    }

    // Items such as gems and crystals are paid out as currency and leave no copy behind. What
    // remains is the rise in AllCopies to expect from a claim, one copy per drop.
    static int CardsIn(const std::vector<DropResult>& drops) {
        return static_cast<int>(std::count_if(
            drops.begin(), drops.end(), [](const DropResult& drop) { return GetCardType(drop.id) != CardType::ITEM; }));
    }

    // Returns with the box waiting for its first tap, at which point OpeningResult can already be
    // read.
    void Queue(std::string_view name) {
        Player().AddLootboxName(name);
        Play("expect TapToOpen 5\nwait 1");
    }

    // Needs an opening screen to exist, since the overview is looked up on it first. The number of
    // taps depends on the roll, so the loop runs until the overview shows. The cap of 200 stops a
    // stuck reveal from hanging the test, and the expect for Claim then fails instead.
    void TapThroughReveal() {
        const auto overview = Find<LootboxOpeningScript>()->GetObject().Find("Overview");
        Wait(0.1);
        for (int taps = 0; taps < 200 && !overview->IsActiveInHierarchy(); ++taps) Play("tap 10,500\nwait 0.2");
        Play("wait 1\nexpect Claim");
    }
};

// With 20000 drops, dividing a count by 200 gives a percentage: 3000 rares would be 15. The
// tolerances are in percentage points, so rare may be off by 200 cards, epic by 120 and legendary
// by 60.
TEST_F(Lootbox, RaritySharesFollowTheTable) {
    LootboxDefinition lootbox;
    lootbox.addRarities = {{CardRarity::DropTable, 20000}};
    const std::vector<DropResult> drops = Roll(lootbox).resultRegular;
    const LootDropTable& table = LootboxCatalogue().defaultDropTable;
    EXPECT_NEAR(CountRarity(drops, CardRarity::Rare) / 200.0, table.rare.Percent(), 1);
    EXPECT_NEAR(CountRarity(drops, CardRarity::Epic) / 200.0, table.epic.Percent(), 0.6);
    EXPECT_NEAR(CountRarity(drops, CardRarity::Legendary) / 200.0, table.legendary.Percent(), 0.3);
}

TEST_F(Lootbox, EveryLootboxKeepsItsPromisesAndFitsTheOverview) {
    std::vector<LootBoxData::Lootbox> lootboxes{LootboxCatalogue().giftBox, LootboxCatalogue().bossDefeatedBox,
                                                LootboxCatalogue().stageGoalComplete,
                                                LootboxCatalogue().firstCommonBox};
    // The generic and premium lists join the four boxes that have catalogue entries of their own.
    for (const auto* list : {&LootboxCatalogue().generic, &LootboxCatalogue().premium})
        lootboxes.insert(lootboxes.end(), list->begin(), list->end());
    for (const auto& lootbox : lootboxes)
        for (int i = 0; i < 100; ++i) {
            const LootBoxResult roll = Roll(*lootbox);
            ASSERT_TRUE(roll.CheckSizes(lootbox->DropCounts())) << lootbox->name;
            // The bound of 2 applies to Intermediate boxes and the 3 epics below to Master boxes.
            // For other types the bound is 0, which any count meets.
            ASSERT_GE(CountRarity(roll.resultRegular, CardRarity::Rare),
                      lootbox->boxType == LootBoxType::Intermediate ? 2 : 0);
            ASSERT_GE(CountRarity(roll.resultRegular, CardRarity::Epic),
                      lootbox->boxType == LootBoxType::Master ? 3 : 0);
            // Equal drops share one entry, as they share a tile on the overview: five drops of
            // which three are equal make three tiles. The overview is taken to hold 12.
            OrderedMap<DropResult, int> tiles;
            for (const DropResult& drop : roll.AllResults()) ++tiles[drop];
            ASSERT_LE(tiles.size(), 12u) << lootbox->name;
        }
}

// A short summary stands large between the heading and the buttons, not as a small row adrift in the screen.
TEST_F(Lootbox, AShortSummaryFillsTheScreenBetweenTheHeadingAndTheButtons) {
    Queue(LootboxCatalogue().bossDefeatedBox->name);
    TapThroughReveal();
    const Object& screen = Find<LootboxOpeningScript>()->GetObject();
    float covered = 0;
    int shown = 0;
    std::optional<Rect> tiles;
    for (const Ref<CardUIScript>& tile : screen.Find("Overview")->GetComponentsInChildren<CardUIScript>()) {
        if (!tile->GetObject().IsActiveInHierarchy()) continue;
        const Rect each = tile->GetObject().WorldRect();
        // Adding up the tiles' own areas leaves out the gaps between them, which the bounding
        // rectangle below would include.
        covered += each.Size().x * each.Size().y;
        ++shown;
        // The first tile starts the rectangle and later ones stretch it by both corners. Starting
        // from a default rectangle would pull its position into the bounds.
        tiles = tiles ? tiles->Including(each.min).Including(each.max) : each;
    }
    // The boss chest's usual summary: three cards and its crystals.
    ASSERT_EQ(shown, 4);
    const Vec2 whole = screen.Find("Backdrop")->WorldRect().Size();
    EXPECT_GT(covered / (whole.x * whole.y), 0.25f);
    // World y grows upwards, so the highest tile edge must lie under the heading's lower edge, and
    // the lowest tile edge over the top of whatever stands below.
    EXPECT_LT(tiles->max.y, screen.Find("Heading")->WorldRect().min.y);
    for (const char* below : {"Offers", "Claim", "ExtraAbove"})
        EXPECT_GT(tiles->min.y, screen.Find(below)->WorldRect().max.y) << below;
}

TEST_F(Lootbox, AKilledOpeningResumesAndGrantsOnce) {
    const int before = AllCopies();
    Queue("Intermediate_Box");
    // Copied before any tap, as the reference that later launches are compared with.
    const std::vector<DropResult> drops = Player().OpeningResult()->resultRegular;
    const auto killAndCompare = [&] {
        KillAndRelaunch();
        Play("expect TapToOpen 5\nwait 1");
        EXPECT_EQ(Player().OpeningResult()->resultRegular, drops);
        EXPECT_EQ(AllCopies(), before);
    };
    // The opening is killed at three points: before the first tap, partway through the reveal, and
    // on the summary before the claim. After each one the box waits to be opened again with the
    // same drops and nothing granted.
    killAndCompare();
    Play("tap 10,500\nwait 3\nback");
    killAndCompare();
    TapThroughReveal();
    killAndCompare();
    TapThroughReveal();

    Play("tap Claim");
    // Killed right after the tap, with no wait between, so the grant and the emptied queue must
    // already be saved by then.
    KillAndRelaunch();
    EXPECT_FALSE(Player().HasLootboxToOpen());
    EXPECT_EQ(AllCopies(), before + CardsIn(drops));
    // The second drop of this box is its crystals. Comparing with the whole balance works because
    // the player starts with none.
    EXPECT_EQ(Crystals(), drops[1].value.ToInt());
}

TEST_F(Lootbox, RerollAndExtraDropsArePaidOnce) {
    GiveGems(200);
    const int before = AllCopies();
    Queue("Intermediate_Box");
    TapThroughReveal();
    const std::vector<DropResult> first = Player().OpeningResult()->resultRegular;

    Play("tap Reroll");
    // Both calls arrive while the tapped reroll is under way and must do nothing. A second reroll
    // would charge twice, and a claim would grant cards from a roll that is being replaced.
    Find<LootboxOpeningScript>()->RerollLootbox();
    Find<LootboxOpeningScript>()->ClaimLootbox();
    TapThroughReveal();
    // Copied before the extra drops are bought, yet AllResults already contains them, so the same
    // copy serves for the final count.
    const LootBoxResult second = *Player().OpeningResult();
    EXPECT_NE(second.resultRegular, first);

    Play("tap ExtraBeside");
    TapThroughReveal();
    Find<LootboxOpeningScript>()->OnExtraCardAwardedByUseDiamond();
    // One reroll, priced by the number of regular drops, and one extra purchase at 4 gems. With 8
    // drops at 2 gems each that would leave 200 - 16 - 4 = 180.
    EXPECT_EQ(Gems(), 200 - std::ssize(first) * LootboxCatalogue().rerollCostPerCard - 4);
    Play("expect-no ExtraBeside\ntap Claim\nwait 1\nexpect-no ChestOpening");
    EXPECT_EQ(AllCopies(), before + CardsIn(second.AllResults()));
}

TEST_F(Lootbox, AnExtraCardWithTooFewGemsSaysSoAndGrantsNothing) {
    // Empties whatever balance there is first, so that the player has exactly 3 gems, one short of
    // the price of 4.
    PartsOf(Hub()).premium->SpendPremiumCurrency(Gems(), ResourceItemType::ExtraCard);
    GiveGems(3);
    Queue("Intermediate_Box");
    TapThroughReveal();
    const LootBoxResult roll = *Player().OpeningResult();
    // Grey, and still saying why when pressed; the reroll's price is in the colour of one out of reach.
    EXPECT_FALSE(playtest::Sight::Find("ExtraBeside")->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(Find<LootboxOpeningScript>()->GetObject().Find("Reroll")->Find("Label")->GetComponent<Text>()->color,
              engine::ParseColor("#ff9a9e"));
    Play("tap ExtraBeside\nexpect \"Not enough gems.\"\nwait 0.5");
    EXPECT_TRUE(simulation.LogHolds("sfx_no_stash_spots"));
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Player().OpeningResult()->AllResults(), roll.AllResults());
    // The message goes away by itself, the offer stays, and the refusal does not stand in the way
    // of the claim.
    Play("wait 2\nexpect-no \"Not enough gems.\"\nexpect ExtraBeside\ntap Claim\nwait 1\nexpect-no ChestOpening");
    EXPECT_EQ(Gems(), 3);
}

TEST_F(Lootbox, OnlyAFinishedVideoBringsTheExtraDrops) {
    Allow("Skip Interstitial for Video Before");
    const int before = AllCopies();
    Queue("Intermediate_Box");
    TapThroughReveal();
    const LootBoxResult roll = *Player().OpeningResult();
    // The outcome is set before the video is asked for. A cancelled one leaves the offer in place;
    // the rewarded one starts a further reveal and removes it.
    Play("ads cancel");
    Find<LootboxOpeningScript>()->ShowExtraCardRV();
    Play("wait 4\nexpect ExtraBeside\nads reward");
    Find<LootboxOpeningScript>()->ShowExtraCardRV();
    Wait(4);
    TapThroughReveal();
    Play("expect-no ExtraBeside\ntap Claim\nwait 1");
    EXPECT_EQ(AllCopies(), before + CardsIn(roll.AllResults()));
}

TEST_F(Lootbox, UngroupedDropsAreRevealedOneByOne) {
    // Set before the box is queued, so that this opening is the one affected.
    LootboxCatalogue().groupDuplicates = false;
    Queue("Beginner_Box");
    Play("tap 10,500\nexpect Reveal/Card/Turn/Face 4\nexpect-no Count");
    TapThroughReveal();
}

// A revealed card says that a tap moves on, between the card and the chest, and only while it waits for that tap.
TEST_F(Lootbox, ARevealedCardAsksForTheTapThatSendsItAway) {
    Queue("Beginner_Box");
    Play("expect-no \"Tap to continue\"\ntap 10,500\nexpect Reveal/Card/Turn/Face 4\nwait 0.6");
    const Ref<Object> hint = playtest::Sight::Find("\"Tap to continue\"");
    ASSERT_TRUE(hint);
    const Rect cue = hint->WorldRect();
    for (const char* part : {"Reveal/Card/Turn/Face", "Stage/Chest/Box"})
        EXPECT_FALSE(cue.Overlaps(playtest::Sight::Find(part)->WorldRect())) << part;
    // The part of the hint inside the view equals the whole hint, so nothing of it is cut off by
    // the screen's edge.
    EXPECT_EQ(cue.Intersection(Camera::MainView()), cue);
    TapThroughReveal();
    Play("expect-no \"Tap to continue\"");
}

TEST_F(Lootbox, UnknownAndBrokenLootboxesDoNotBlockTheQueue) {
    Allow("Could not find a valid box");
    Allow("Broken lootbox could not be fixed: Master_Box");
    // One card is too few for what a Master box promises, which makes it a box that cannot be
    // repaired.
    LootboxCatalogue().FindBox("Master_Box")->cardAmount = 1;
    PartsOf(Hub()).infoBox->PushCollection();
    Play("expect Collection/Backdrop 10");
    Player().AddLootboxName("No_Such_Box");
    Player().AddLootboxName("Master_Box");
    Queue("Gift_Box");
    // The two bad names are gone, and the Gift_Box still counts while it waits to be opened.
    EXPECT_EQ(Player().LootboxQueueCount(), 1);
}

// On a phone 360 page pixels across, a card's name, its bar and its marks read at 11 page pixels or more on the
// chest's summary and in the collection, in either language, the longest names too. A player past the wave that
// opens the boosts meets both screens after a restart.
TEST_F(Lootbox, TheCardFacesAreReadableOnANarrowPhone) {
    Player().SetWave(12);
    Relaunch();
    // Three screen pixels to one page pixel: 1080 / 360.
    Engine::Current().screenSize = {1080, 2340};
    // Each round's cards are new to the player, so their tiles carry the tag too; their names are among the longest.
    struct Round {
        const char* language;
        std::vector<CardID> cards;
    };
    // Gathers the texts met on both screens in both rounds, for the checks on names further down.
    std::set<std::string> seen;
    for (const Round& round : {Round{"Spanish", {L_TowerFreeze_Frost, L_TowerAntiAir, E_TowerArmorBreaking}},
                               Round{"English", {L_TowerPoison_Infect, C_TowerFreeze, R_TowerFreeze}}}) {
        Localization::Get().SetLanguage(round.language);
        // A reference into the catalogue, so the box itself changes. Clearing it first drops the
        // cards of the round before.
        auto& cards = LootboxCatalogue().FindBox("Intermediate_Box")->addCards;
        cards.clear();
        for (const CardID card : round.cards) cards.push_back({.card = card});
        Queue("Intermediate_Box");
        TapThroughReveal();
        EXPECT_THAT(testing_support::TextsTooSmallOnANarrowPhone(seen), testing::IsEmpty())
            << "the chest's summary in " << round.language;
        Play("tap Claim\nwait 1\ntap CardsButton\nexpect Utilities 10\nwait 1");
        // Down the whole collection, until every card's name has been on the screen.
        for (int page = 0; page < 8; ++page) {
            EXPECT_THAT(testing_support::TextsTooSmallOnANarrowPhone(seen), testing::IsEmpty())
                << "the collection in " << round.language << ", page " << page;
            Play("drag 540,1500 540,900\nwait 0.6");
        }
        for (const Ref<CardUIScript>& tile :
             Find<CollectionUIController>()->GetObject().Find("CardsPage")->GetComponentsInChildren<CardUIScript>())
            if (tile->GetObject().IsActiveInHierarchy()) {
                // A name missing here means the scrolling passed it by or stopped short, and its
                // size was not checked.
                EXPECT_TRUE(seen.contains(tile->GetObject().Find("Name")->GetComponent<Text>()->PlainText()))
                    << tile->GetObject().Path();
            }
        Play("back\nwait 1");
    }
    // The size checks would also pass on texts that did not appear, so the long names and the tag
    // in both languages must have been met.
    for (const char* text : {"Corona helada", "Ave del trueno", "NUEVA", "Plague Bloom", "NEW"})
        EXPECT_TRUE(seen.contains(text)) << text;
}

}  // namespace game
