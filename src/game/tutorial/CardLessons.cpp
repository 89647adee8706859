/*
 * Runs the collection and shop lessons as chains of tutorial steps. A Start or Check method enters
 * a step and shows its hint; the matching End method returns at once unless that step is current,
 * then clears the hint and leads on to the next step. The two tower switches share one set of
 * methods, which take their cards, steps and flags from a SwitchLesson. A lesson can be under way
 * while isTutorial is off, so the starting checks ask for both.
 */
#include "game/tutorial/CardLessons.h"

#include "game/base/DevLog.h"
#include "game/base/cards/CardSetup.h"
#include "game/base/identity/CardID.h"
#include "game/base/identity/TowerType.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/LessonPointer.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

// Six steps that run on from `first`: leave the shop, open the collection, tap the card, select it, pick a
// slot, and close the collection.
struct CardLessons::SwitchLesson {
    // Steps count from 1: Step(1) is `first` itself and Step(6) is five values later. The six
    // stages of a lesson must therefore stay consecutive in TutorialStage.
    TutorialStage Step(int number) const { return static_cast<TutorialStage>(static_cast<int>(first) + number - 1); }

    CardID card;
    TowerType type;
    TutorialStage first;
    // The step that follows, whether the lesson was played or skipped.
    TutorialStage after;
    // A pointer to a member, so that the shared methods can read and set each lesson's own flag.
    bool TutorialState::*completed;
    // Logged when the family's slot is filled already.
    std::string_view skipLine;
};

const CardLessons::SwitchLesson CardLessons::kArmorBreaking{
    CardID::C_TowerArmorBreaking,
    TowerType::AB,
    ARMORBREAKING_SWITCH1,
    PLAYING8,
    &TutorialState::completedArmorBreakingSwitch,
    "[Tutorial] Already have an active AB tower, skipping tutorial."};
const CardLessons::SwitchLesson CardLessons::kAntiAir{CardID::C_TowerAntiAir,
                                                      TowerType::AIR,
                                                      AA_TOWER_SWITCH1,
                                                      PLAYING9,
                                                      &TutorialState::completedAASwitch,
                                                      "[Tutorial] Already have an active AA tower, skipping tutorial."};

void CardLessons::StartRouletteUpgrade1() {
    if (!IsFirstStage() || IsScreenOpen() || isTutorial || !CanUpgradeRoulette()) return;
    // Another lesson in progress bars this one, but its own first three steps do not: a lesson cut
    // short there begins again from step 1.
    if (IsInLesson() && !IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE3)) return;
    isTutorial = true;
    SaveStep(ROULETTEUPGRADE1);
    Pointer().BottomBar().EnableCardCollection();
    Pointer().PointBottomBarAt(Pointer().BottomBar().tutorialCollection);
}

void CardLessons::EndRouletteUpgrade1() {
    if (!At(ROULETTEUPGRADE1)) return;
    isTutorial = false;
    Pointer().StopPointingBottomBar();
    // The next hand points inside the collection, so it has to wait for that screen. Until then
    // the step stays ROULETTEUPGRADE1, although isTutorial is already off.
    StartTask(Pointer().AfterCollectionOpens({&tutorial, [this] { StartRouletteUpgrade2(); }}));
    SendGuideEvent(24);
}

void CardLessons::StartRouletteUpgrade2() {
    // Asked again because time has passed since the first step. If the upgrade is no longer
    // possible, the lesson gives way to PLAYING5, the same step that a finished one leads to.
    if (!IsFirstStage() || !CanUpgradeRoulette()) return SaveStep(PLAYING5);
    SaveStep(ROULETTEUPGRADE2);
    Pointer().PointCollectionAtTarget();
}

void CardLessons::EndRouletteUpgrade2() {
    if (!At(ROULETTEUPGRADE2)) return;
    isTutorial = false;
    // The hand on the collection's card goes before the one on the overview's upgrade button
    // appears.
    Pointer().Collection().ResetTutorialHandTarget(true);
    if (IsFirstStage() && CanUpgradeRoulette()) {
        SaveStep(ROULETTEUPGRADE3);
        Pointer().Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialUpgradeButtonTarget());
    }
    SendGuideEvent(25);
}

void CardLessons::EndRouletteUpgrade3() {
    if (!At(ROULETTEUPGRADE3)) return;
    Pointer().Overlay().EndAll();
    isTutorial = false;
    // The overlay is cleared on any island, but the exit button is pointed at only on the first.
    if (IsFirstStage()) {
        SaveStep(ROULETTEUPGRADE4);
        Pointer().Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialExitButtonTarget());
    }
    Analytics::LogFtueRouletteLevel2(true);
    SendGuideEvent(26);
}

void CardLessons::EndRouletteUpgrade4() {
    if (!At(ROULETTEUPGRADE4)) return;
    Pointer().Overlay().EndAll();
    isTutorial = false;
    SaveStep(PLAYING5);
    SendGuideEvent(27);
}

void CardLessons::ExpectBuyLootbox1() {
    if (!IsFirstStage() || isTutorial || IsInLesson()) return;
    // Kept before the mark overwrites it, so that StartBuyLootbox1 can put it back when the lesson
    // cannot begin.
    stepBeforeBuyLootbox = CurrentTutorial();
    SaveStep(BUYLOOTBOX1);
}

void CardLessons::StartBuyLootbox1() {
    // Taking the remembered step also clears it, so a later call cannot restore an outdated one.
    // If PLAYING5 was marked over and a screen is open now, the step returns from BUYLOOTBOX1 to
    // PLAYING5. NONE means that there is nothing to put back.
    const TutorialStage before = std::exchange(stepBeforeBuyLootbox, NONE);
    if (IsScreenOpen() || !IsFirstStage()) {
        // Not begun now, it is not begun later either, and its mark would bar the shop.
        if (before != NONE && At(BUYLOOTBOX1) && !isTutorial) SaveStep(before);
        return;
    }
    // Overwriting a lesson's step would leave its hints on the screen for good.
    if (IsInLesson() && !IsBetweenTutorial(BUYLOOTBOX1, BUYLOOTBOX2)) {
        StartTask(StartBuyLootbox1AfterLesson());
        return;
    }
    SaveStep(BUYLOOTBOX1);
    isTutorial = true;
    Pointer().PointBottomBarAt(Pointer().BottomBar().tutorialShop);
}

// Goes through every check of StartBuyLootbox1 again after the wait, since the player may have
// left the first island in the meantime.
Task CardLessons::StartBuyLootbox1AfterLesson() {
    co_await Until{[this] { return !IsInLesson() && !IsScreenOpen(); }};
    StartBuyLootbox1();
}

void CardLessons::EndBuyLootbox1() {
    if (!At(BUYLOOTBOX1)) return;
    isTutorial = false;
    Pointer().StopPointingBottomBar();
    if (IsFirstStage()) {
        SaveStep(BUYLOOTBOX2);
        Pointer().Overlay().BeginFocusCircle(controllers->infoBox->shopUI()->lootboxTarget(), LessonPointer::kFocusSize,
                                             true);
    }
    SendGuideEvent(21);
}

void CardLessons::EndBuyLootbox2() {
    if (!At(BUYLOOTBOX2)) return;
    Analytics::LogFtueBuyLootbox(true);
    Pointer().Overlay().EndAll();
    // The step moves on before the shop closes, so anything that closing sets off already sees
    // OPENINGLOOTBOX1. The save comes after both.
    OverrideTutorial(OPENINGLOOTBOX1);
    controllers->infoBox->shopUI()->Close();
    Save();
    SendGuideEvent(22);
}

// This step has no hint of its own. It is entered and ended in one go, which clears the overlay
// and leads to PLAYING6.
void CardLessons::StartBuyLootbox3() {
    if (!IsFirstStage()) return;
    SaveStep(BUYLOOTBOX3);
    EndBuyLootbox3();
}

void CardLessons::EndBuyLootbox3() {
    if (!At(BUYLOOTBOX3)) return;
    isTutorial = false;
    Pointer().Overlay().EndAll();
    SaveStep(PLAYING6);
    SendGuideEvent(23);
}

void CardLessons::OnCardAdded(CardID cardid) {
    // The general switch lesson comes first. Once it is done, a new card can start only the two
    // specialist lessons. If the first check starts its lesson, isTutorial is on and the second
    // check does nothing.
    if (state.completedSwitchTower) {
        CheckABSwitch();
        return CheckAASwitch();
    }
    const CardRarity rarity = GetCardRarity(cardid);
    if (rarity != CardRarity::Rare && rarity != CardRarity::Epic) return;
    const auto slotted = controllers->cardController->GetActiveSlot(GetTowerType(cardid));
    // With an empty slot, or with this same card in it, there is nothing to switch.
    if (slotted && slotted->CardIDeither() != cardid) tutorial.StartSwitchTowerEntry(cardid);
}

void CardLessons::CheckABSwitch() {
    CheckSwitch(kArmorBreaking);
}

void CardLessons::CheckAASwitch() {
    CheckSwitch(kAntiAir);
}

void CardLessons::CheckSwitch(const SwitchLesson& lesson) {
    const CardController& cards = *controllers->cardController;
    if (isTutorial || IsInLesson() || state.*lesson.completed || !cards.HasCard(lesson.card)) return;
    // The tile of a later island's card cannot be tapped, even if the card came early.
    if (cards.GetDefinition(lesson.card)->stageUnlock > cards.StagesVisited()) return;
    // A family with an active tower needs no lesson. It is marked as completed, so later cards do
    // not bring the question up again.
    if (cards.HasActiveCard(lesson.type)) {
        DevLog::Log(&tutorial, lesson.skipLine);
        return CompleteSwitch(lesson);
    }
    isTutorial = true;
    // The step must be set before EndSwitch1 is called, which returns unless step 1 is current.
    // That call skips straight to the collection when there is no shop exit to point at.
    OverrideTutorial(lesson.Step(1));
    if (!Pointer().PointAtShopExit()) EndSwitch1(lesson);
}

void CardLessons::EndABSwitch1() {
    EndSwitch1(kArmorBreaking);
}

void CardLessons::EndAASwitch1() {
    EndSwitch1(kAntiAir);
}

void CardLessons::EndSwitch1(const SwitchLesson& lesson) {
    if (!At(lesson.Step(1))) return;
    Pointer().Overlay().EndAll();
    isTutorial = true;
    OverrideTutorial(lesson.Step(2));
    Pointer().PointBottomBarAt(Pointer().BottomBar().tutorialCollection);
}

void CardLessons::EndABSwitch2() {
    EndSwitch2(kArmorBreaking);
}

void CardLessons::EndAASwitch2() {
    EndSwitch2(kAntiAir);
}

void CardLessons::EndSwitch2(const SwitchLesson& lesson) {
    if (!At(lesson.Step(2))) return;
    isTutorial = false;
    Pointer().StopPointingBottomBar();
    // Step 3 begins before the collection is open, so RefusesCardSwitch already guards the first
    // tap there.
    OverrideTutorial(lesson.Step(3));
    StartTask(Pointer().AfterCollectionOpens({&tutorial, [this] { Pointer().PointCollectionAtTarget(); }}));
}

// False when the card has no state, and false again once it has left level 0, so the lesson is not
// offered after the upgrade.
bool CardLessons::CanUpgradeRoulette() const {
    const auto card = controllers->cardController->GetCardState(CardID::C_Roulette);
    return card && card->CanLevelUp(0) && card->Level() == 0;
}

// Only step 3 restricts the choice. At the anti-air lesson's step 3, C_TowerArmorBreaking is
// refused and C_TowerAntiAir passes; at other steps every card passes.
bool CardLessons::RefusesCardSwitch(CardID selectedCard) const {
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir})
        if (At(lesson->Step(3)) && selectedCard != lesson->card) return true;
    return false;
}

bool CardLessons::CheckCardSwitchBlock(CardID selectedCard) {
    if (RefusesCardSwitch(selectedCard)) return true;
    // Past the refusal above, a lesson found at step 3 is sure to have its own card selected.
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir}) {
        if (!At(lesson->Step(3))) continue;
        Pointer().Collection().ResetTutorialHandTarget(true);
        OverrideTutorial(lesson->Step(4));
        Pointer().Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialSelectButtonTarget());
    }
    return false;
}

// Does nothing unless a lesson is at step 4, so it can be called whenever the screen opens.
void CardLessons::OnSwitchCardUIOpen() {
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir}) {
        if (!At(lesson->Step(4))) continue;
        Pointer().Overlay().EndAll();
        OverrideTutorial(lesson->Step(5));
    }
}

void CardLessons::OnSwitchCardUISwapped() {
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir}) {
        if (!At(lesson->Step(5))) continue;
        Pointer().Overlay().EndAll();
        OverrideTutorial(lesson->Step(6));
        // This hand belongs to the collection screen and not to the overlay, so EndSwitch6 hides
        // it by name.
        Pointer().Collection().tutorialHandExit->Show();
    }
}

void CardLessons::EndABSwitch6() {
    EndSwitch6(kArmorBreaking);
}

void CardLessons::EndAASwitch6() {
    EndSwitch6(kAntiAir);
}

void CardLessons::EndSwitch6(const SwitchLesson& lesson) {
    if (!At(lesson.Step(6))) return;
    isTutorial = false;
    Pointer().Collection().tutorialHandExit->Hide();
    CompleteSwitch(lesson);
}

void CardLessons::CompleteABSwitch() {
    CompleteSwitch(kArmorBreaking);
}

void CardLessons::CompleteAASwitch() {
    CompleteSwitch(kAntiAir);
}

// Shared by the played and the skipped lesson. The flag keeps CheckSwitch from starting it again,
// and the step becomes PLAYING8 for armor breaking or PLAYING9 for anti-air.
void CardLessons::CompleteSwitch(const SwitchLesson& lesson) {
    state.*lesson.completed = true;
    OverrideTutorial(lesson.after);
}

}  // namespace game
