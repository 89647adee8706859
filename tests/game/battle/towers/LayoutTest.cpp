/*
 * Moves towers between spots by taps, drags and direct calls, and checks where they end up, what
 * they cost and what the save keeps. Many tests relaunch the game or interrupt it midway, since a
 * layout has to survive both. Levels on named spots, the number of towers and their worth are the
 * main measures. Edited records reach the game through a relaunch, because that is when a layout
 * is read.
 */
#include "engine/content/Type.h"
#include "engine/input/InputState.h"
#include "engine/text/Text.h"
#include "game/base/identity/CardID.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/StageState.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/battle/towers/stats/TowerSetup.h"
#include "game/economy/Economy.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "support/TowerTest.h"

namespace game {
namespace {

class TowerLayout : public TowerTest {
protected:
    // A plain double, so tests can compare sums of money directly.
    static double Money() { return PartsOf(Hub()).stageActive->Money().ToDouble(); }

    // What all towers are worth in towers of level 1, which no merge changes.
    static int Worth() {
        // Level n counts 2^(n-1): two towers of level 2 are worth 2 + 2, and so is the level 3
        // they become, 4. Only for levels below 32, as the shift is done in an int.
        int worth = 0;
        for (const TowerBase* tower : Level().towers->ActiveTowers())
            worth += tower->IsMergingInto() ? 0 : 1 << (tower->Level() - 1);
        return worth;
    }

    // Quits, changes the first island's record and launches again.
    void RelaunchWith(const std::function<void(StageState&)>& change) {
        PartsOf(Hub()).run.SaveAll();
        // Set after the save and before the relaunch: quitting must not save the running state
        // over the record edited here.
        PartsOf(Hub()).blockSavegame = true;
        StageState record = PartsOf(Hub()).stageActive->State();
        change(record);
        PartsOf(*AppController::Instance()).saveGame->SetObject("Stage_1", record);
        PartsOf(*AppController::Instance()).saveGame->Save();
        Relaunch();
    }
};

TEST_F(TowerLayout, BuyingPaysUntilTheStashIsFull) {
    PartsOf(Hub()).economy->GainMoney(1000);
    Spot("Stash2").Lock();
    Spot("Stash3").Lock();
    // With two slots locked and this one taken, there is room for one more tower in the stash, so
    // the second tap has nowhere to put its tower.
    Put("Stash6", 5);
    const double before = Money();
    Play("wait 0.1\ntap Buy\ntap Buy");
    EXPECT_EQ(TowerCount(), 2);
    // One price for two taps: the refused purchase costs nothing.
    EXPECT_EQ(Money(), before - PartsOf(Hub()).economy->GetRoulettePrice().ToDouble());
    EXPECT_TRUE(simulation.LogHolds("sfx_no_stash_spots"));
}

TEST_F(TowerLayout, ADropMovesSwapsMergesOrReturns) {
    Put("Stash2", 1);
    Put("TowerLocation1", 2);
    Put("TowerLocation3", 2);
    Play("drag Stash2 TowerLocation2");
    EXPECT_EQ(LevelOn("Stash2"), 0);
    EXPECT_EQ(LevelOn("TowerLocation2"), 1);

    // Levels 1 and 2 differ, so the towers change places.
    Play("drag TowerLocation2 TowerLocation1\nwait 0.5");
    EXPECT_EQ(LevelOn("TowerLocation1"), 1);
    EXPECT_EQ(LevelOn("TowerLocation2"), 2);
    EXPECT_EQ(Spot("TowerLocation2").CurrentTower->Position(), Spot("TowerLocation2").Position());

    // Both are at level 2, so they become one of level 3 on the spot of the drop, and the count
    // falls from 3 to 2.
    Play("drag TowerLocation3 TowerLocation2\nwait 0.5");
    EXPECT_EQ(LevelOn("TowerLocation2"), 3);
    EXPECT_EQ(TowerCount(), 2);

    Play("drag TowerLocation2 Stash1\nwait 0.1");
    EXPECT_EQ(Spot("TowerLocation2").CurrentTower->Position(), Spot("TowerLocation2").Position())
        << "a locked slot takes nothing";

    Relaunch();
    // Level 1 is worth 1 and level 3 is worth 4. The sum of 4 levels below means that the level 3
    // kept its spot and the level 1 from TowerLocation1 is now on Stash2.
    EXPECT_EQ(Worth(), 5);
    EXPECT_EQ(LevelOn("Stash2") + LevelOn("TowerLocation2"), 4)
        << "a tower whose spot is locked again goes to the stash";
}

TEST_F(TowerLayout, AHeldTowerFollowsTheFingerAndMarksTheTowersItCanMergeWith) {
    const TowerBase& held = Put("Stash2", 2);
    const TowerBase &same = Put("TowerLocation1", 2), &higher = Put("TowerLocation3", 3);
    const auto marked = [](const TowerBase& tower) {
        return tower.GetObject().Find("MergeHint")->IsActiveInHierarchy();
    };
    InputState& finger = Engine::Current().GetInput();
    finger.TouchDown(0, WorldToScreen(held.Position()));
    Frame();
    const Vec2 point = WorldToScreen(Spot("TowerLocation6").Position());
    finger.TouchMove(0, point);
    Frame();
    // The held tower is shown at an offset from the finger. With the offset taken away it has to
    // lie within one pixel of the touch.
    EXPECT_LT(glm::distance(WorldToScreen(held.Position() - PartsOf(Hub()).gameSettings->offsetDragging), point), 1);
    EXPECT_TRUE(marked(same));
    // Only an equal level is marked. The held tower has its own level too, but must not offer
    // itself.
    EXPECT_FALSE(marked(higher));
    EXPECT_FALSE(marked(held));

    finger.TouchUp(0, point);
    Wait(0.1);
    EXPECT_EQ(LevelOn("TowerLocation6"), 2);
    EXPECT_FALSE(marked(same));
}

TEST_F(TowerLayout, SellingPaysHalfThePriceOnce) {
    Put("Stash2", 3);
    const double before = Money();
    simulation.Drag(WorldToScreen(Spot("Stash2").Position()), WorldToScreen(Spots().spotTrash->Position()));
    // Leaving the game right after the drop must not lead to a second payment.
    simulation.Away(1);
    Wait(0.5);
    EXPECT_EQ(TowerCount(), 0);
    // Half the current price, whatever the tower's level. A half is rounded to the even number: a
    // price of 25 would pay 12.
    EXPECT_EQ(Money(), before + std::nearbyint(PartsOf(Hub()).economy->GetRoulettePrice().ToDouble() / 2));
    EXPECT_EQ(PartsOf(*AppController::Instance()).preferences->GetInt("TrashcanCounter"), 1);
}

TEST_F(TowerLayout, TheStashMergesByItselfButNotTheFieldOrAHeldTower) {
    Put("TowerLocation1", 1);
    Put("TowerLocation2", 1);
    for (const char* slot : {"Stash2", "Stash3", "Stash6", "Stash7"}) Put(slot, 1);
    Wait(3);
    // Four towers of level 1 become two of level 2 and then one of level 3. With the two on the
    // field, which have equal levels but stay apart, that leaves 3.
    EXPECT_EQ(LevelOn("Stash2"), 3);
    EXPECT_EQ(TowerCount(), 3);

    // Equal to the tower on Stash2, so they would merge if this one were not in the hand.
    Put("Stash3", 3).StartDragging();
    Wait(2);
    EXPECT_EQ(TowerCount(), 4);
}

TEST_F(TowerLayout, NoFrameOfAMergeLosesOrDoublesATower) {
    // A pause saves, and the save is what a kill after it leaves.
    enum class Break { Restart, Quit, Pause, PauseAndKill };
    // Every frame of the merge, and a little after it.
    for (int frames = 0; frames <= 16; ++frames) {
        for (const Break interruption : {Break::Restart, Break::Quit, Break::Pause, Break::PauseAndKill}) {
            while (TowerCount() > 0) Level().towers->GetLatestTower()->Despawn();
            Put("Stash2", 2);
            // Dropping the second tower of level 2 on the first starts the merge. Its result is
            // worth 4 and the tower on Stash7 adds 1, hence 5 in two towers below.
            Spot("Stash2").PlaceTower(&Put("Stash3", 2));
            Put("Stash7", 1);
            for (int i = 0; i < frames; ++i) Frame();
            switch (interruption) {
                case Break::Restart: PartsOf(Hub()).run.SaveAll(), HubControls::Restart(WholeHub(), false); break;
                case Break::Quit: Relaunch(); break;
                case Break::Pause: simulation.Away(5); break;
                // The comma keeps the order: the pause has to write its save before the kill,
                // which adds none of its own.
                case Break::PauseAndKill: simulation.Away(5), KillAndRelaunch(); break;
            }
            Wait(1);
            EXPECT_EQ(Worth(), 5) << frames << " frames, break " << static_cast<int>(interruption);
            EXPECT_EQ(TowerCount(), 2);
        }
    }
}

TEST_F(TowerLayout, ATowerSoldInTheMiddleOfAMergeLeavesNothingBehind) {
    TowerBase& tower = Put("TowerLocation2", 1);
    // The tower is put on the spot where it already stands.
    Spot("TowerLocation2").PlaceTower(&tower);
    EXPECT_EQ(tower.Level(), 1) << "a tower does not merge with itself";

    Spot("TowerLocation2").PlaceTower(&Put("TowerLocation1", 1));
    // The tower that receives the merge is sold while the other is still on its way.
    Spots().spotTrash->PlaceTower(&tower);
    // A tower handed out now must not carry over a merge from the two that are going.
    EXPECT_TRUE(Put("TowerLocation3", 4).IsNotMerging());
    Wait(1);
    // Exactly the level 4, 2^3 = 8. Anything more would be a remainder of the interrupted merge.
    EXPECT_EQ(Worth(), 8);
}

TEST_F(TowerLayout, ADragThatIsInterruptedPutsTheTowerBack) {
    const TowerBase& tower = Put("Stash2", 1);
    const TowerBase& other = Put("Stash3", 2);
    PartsOf(Hub()).towerDragging->StartDragging(WorldToScreen(tower.Position()));
    PartsOf(Hub()).towerDragging->UpdateDragging(WorldToScreen({0, 0}));
    // A second drag begins without the first having ended. The first tower has to be let go, as
    // only one can be held.
    PartsOf(Hub()).towerDragging->StartDragging(WorldToScreen(other.Position()));
    EXPECT_FALSE(tower.Dragged());
    EXPECT_TRUE(other.Dragged());

    simulation.Away(5);
    Wait(0.1);
    EXPECT_FALSE(PartsOf(Hub()).towerDragging->IsDraggingTower());
    EXPECT_EQ(tower.Position(), Spot("Stash2").Position());
}

TEST_F(TowerLayout, LevelsFromABagAreSaved) {
    Put("Stash2", 1).RouletteBagLevelUp();
    const int level = LevelOn("Stash2");
    EXPECT_GT(level, 1);
    // The record changes together with the level, without a save being asked for.
    EXPECT_EQ(PartsOf(Hub()).stageActive->State().towers->At("Stash2").level, level);
}

TEST_F(TowerLayout, TowersWithoutASpotWaitForOneAndBadRecordsAreDropped) {
    // Or the full stash would start the lesson on selling.
    PartsOf(*AppController::Instance()).preferences->SetInt("TrashcanCounter", 1);
    Allow("Tower location 'Nowhere' not found in Stage_1!");
    RelaunchWith([](StageState& record) {
        auto& towers = record.towers.emplace();
        towers["Stash2"] = {.typeIndex = 9, .level = 1};
        towers["Stash3"] = {.typeIndex = 3, .level = 1};
        towers["Nowhere"] = {.typeIndex = 0, .level = 1};
        // Names that are no spot but mark towers still waiting for one, at levels 2 to 7.
        for (int i = 2; i <= 7; ++i) towers[fmt::format("_lost_{}", i)] = {.typeIndex = 0, .level = i};
    });
    const int placed = TowerCount();
    ASSERT_TRUE(Spots().HasUnplacedTowers());
    Relaunch();
    // Waiting towers have to survive another save and load without being placed twice or lost.
    EXPECT_EQ(TowerCount(), placed);
    Settle();
    // The waiting towers are worth 2 + 4 + 8 + 16 + 32 + 64 = 126. The 1 left means that a single
    // one of the three records of level 1 gave a tower. Merging changes none of this.
    EXPECT_EQ(Worth(), 127);
}

TEST_F(TowerLayout, AnAbsurdSavedLevelNeitherHangsNorOverflows) {
    RelaunchWith([](StageState& record) {
        auto& towers = record.towers.emplace();
        // The largest int: one more level would overflow, and two equal towers in the stash are
        // just what starts a merge.
        const TowerData absurd{.typeIndex = 0, .level = std::numeric_limits<int>::max()};
        towers["Stash2"] = absurd;
        towers["Stash3"] = absurd;
    });
    Wait(2);
    ASSERT_EQ(TowerCount(), 1);
    EXPECT_GT(LevelOn("Stash2"), 0);
    // The damage at such a level still has to be a usable large number.
    EXPECT_GT(Spot("Stash2").CurrentTower->Damage(), BigValue(1e300));
}

// The collection can hand out a card state for an id that has no definition; its tower still shows its level, in
// the colour it had, since there is no family colour to take.
TEST_F(TowerLayout, ATowerWhoseCardLacksADefinitionStillShowsItsLevel) {
    TowerBase& tower = Put("Stash2", 3);
    // The pushed level text is the one that takes the family's colour; the content's towers have none, so this one
    // is given one.
    const Ref<Text> pushed = tower.GetObject().AddComponent<Text>();
    const engine::Type* towerType = engine::FindType("TowerBase");
    ASSERT_TRUE(towerType);
    // The field is found by name through the engine's type information and written through its
    // address, so renaming it breaks this test at the assertion below.
    const engine::FieldInfo* field = towerType->FindField("textLevelPush");
    ASSERT_TRUE(field);
    *static_cast<Ref<Text>*>(field->In(static_cast<void*>(&tower))) = pushed;
    tower.UpdateLevelNumber();
    EXPECT_EQ(pushed->color, tower.card()->towerSetup->colourBase);

    const Color before = Color::Hex(0x123456);
    pushed->SetColor(before);
    // Holds on to the real state, so it can be put back after the one without a definition.
    const std::shared_ptr<TowerCardState> kept = tower.card();
    tower.SetCard(std::make_shared<TowerCardState>(kept->towerType, std::make_shared<CardData>(), nullptr, 10));
    tower.UpdateLevelNumber();
    EXPECT_EQ(pushed->GetText(), "3");
    // The text is updated while the colour stays as set by hand: without a definition there is
    // nothing to take it from.
    EXPECT_EQ(pushed->color, before);

    tower.SetCard(kept);
    EXPECT_EQ(tower.Level(), 3);
}

TEST_F(TowerLayout, TheEarliestLayoutIsReadOnceAndItsBadRecordsSkipped) {
    Allow("no spot 999");
    // Records end with a semicolon and hold spot, type and level, with an id as an optional
    // fourth. The type can be a name or a number. Three are usable: both for 13 and the one for
    // 14. The others have an unknown spot, a missing level, a spot that is no number or an unknown
    // type.
    PartsOf(*AppController::Instance())
        .preferences->SetString("TowerSetup", "13,SPLASH,2;14,4,3,7;999,STC,1;1,STC;x,STC,1;17,Nonsense,1;13,STC,5;");
    // Without a newer layout in the record the old text is used.
    RelaunchWith([](StageState& record) { record.towers.reset(); });
    // Two records for one spot keep both towers.
    EXPECT_EQ(TowerCount(), 3);
    EXPECT_EQ(Spot("Stash2").CurrentTower->GetCardID(), CardID::C_TowerSplash);
    // Its record has no fourth value, so the id is -1, while the one on Stash3 has its 7.
    EXPECT_EQ(Spot("Stash2").CurrentTower->ID(), -1);
    EXPECT_EQ(Spot("Stash3").CurrentTower->ID(), 7);

    Spot("Stash2").CurrentTower->Despawn();
    Relaunch();
    // One of the three was removed and stays away. Reading the old text again would bring back 3.
    EXPECT_EQ(TowerCount(), 2);
}

TEST_F(TowerLayout, AStageWithoutALayoutGetsATowerOfEachActiveCardInTurn) {
    while (TowerCount() > 0) Level().towers->GetLatestTower()->Despawn();
    CardController& cards = *PartsOf(Hub()).cardController;
    // At least two cards are needed, or the turns below could not be told from one card used
    // everywhere.
    for (const CardID card : {CardID::C_TowerPoison, CardID::C_TowerSplash})
        if (!cards.HasCard(card)) cards.AddCard(card);
    const auto filled = cards.filledSlots();
    ASSERT_GE(filled.size(), 2u);

    PartsOf(Hub()).stageActive->State().towers.reset();
    Spots().LoadTowerSetup(true, false);
    const TowerSpotController::Spots& open = Spots().unlockedSpotsTowers;
    // More spots than cards, so the turn has to start again: with 2 cards the third spot gets the
    // first card.
    ASSERT_GT(open.size(), filled.size());
    for (std::size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(open[i]->CurrentTower->GetCardID(), filled[i % filled.size()]->CardIDdefinition()) << i;
    // The new layout is also written to the record, one entry per spot, so it isn't made up anew
    // at the next launch.
    EXPECT_EQ(PartsOf(Hub()).stageActive->State().towers->size(), open.size());
}

TEST_F(TowerLayout, APremiumSpotTakesTowersOnlyDuringItsKickstart) {
    TowerBase& tower = Put("Stash2", 1);
    TowerLocationScript& premium = Spot("TowerLocationPremium1");
    premium.PlaceTower(&tower);
    EXPECT_FALSE(premium.CurrentTower);

    Spots().StartKickstartPremiumSpot();
    premium.PlaceTower(&tower);
    EXPECT_EQ(premium.CurrentTower.Get(), &tower);

    Spots().EndKickstartPremiumSpot();
    // Called by hand, as no frame passes here. Ending the kickstart and then updating locks the
    // spot and sends its tower to the stash.
    premium.HandleUpdate();
    EXPECT_FALSE(premium.isUnlocked);
    EXPECT_TRUE(tower.parent->isStash);
}

// The pool hands out the towers that it took back; what one showed or owed in its last life goes with that life.
TEST_F(TowerLayout, ATowerHandedOutAgainForgetsItsLastLife) {
    TowerBase& first = Put("TowerLocation1", 3);
    first.wasTypeSwapped = true;
    first.Despawn();
    TowerBase& again = Put("TowerLocation1", 1);
    // The check below means something only if the pool returned the same object.
    ASSERT_EQ(&again, &first);
    EXPECT_FALSE(again.wasTypeSwapped);
}

TEST_F(TowerLayout, TowersFollowTheirFamilysActiveCard) {
    const TowerBase& tower = Put("TowerLocation2", 3);
    const BigValue before = Level().towers->GetActiveTowersDPS(TowerController::TowerDamageType::Ground);
    Put("Stash2", 9);
    // Ground and All agree because the one tower on the field is a ground tower. The level 9 in
    // the stash would raise the sum at once if it counted.
    EXPECT_EQ(Level().towers->GetActiveTowersDPS(TowerController::TowerDamageType::All), before)
        << "the stash does not count";

    CardController& cards = *PartsOf(Hub()).cardController;
    cards.AddCard(CardID::L_TowerSTC_Multishot);
    // The card has to be in the collection before it can be made active. The towers take it over
    // at the update that follows.
    cards.SetActiveCard(cards.GetTowerCardSetup(CardID::L_TowerSTC_Multishot));
    Level().towers->UpdateTowerTypes();
    EXPECT_EQ(tower.GetCardID(), CardID::L_TowerSTC_Multishot);
    // The tower stays the same object, but its gun has to grow to the slots of the new card.
    EXPECT_GT(tower.TargetsLockedOn().size(), 1u);
    EXPECT_TRUE(simulation.LogHolds("sfx_tower_switch_selection"));
}

}  // namespace
}  // namespace game
