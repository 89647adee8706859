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
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

// The main chain's lessons in the collection and the shop: the buy button's card, the first chest, and
// switching in the two specialist towers.

// Six steps that run on from `first`: leave the shop, open the collection, tap the card, select it, pick a
// slot, and close the collection.
struct TutorialController::SwitchLesson {
    TutorialStage Step(int number) const { return static_cast<TutorialStage>(static_cast<int>(first) + number - 1); }

    CardID card;
    TowerType type;
    TutorialStage first;
    TutorialStage after;
    bool TutorialState::*completed;
    // Logged when the family's slot is filled already.
    std::string_view skipLine;
};

const TutorialController::SwitchLesson TutorialController::kArmorBreaking{
    CardID::C_TowerArmorBreaking,
    TowerType::AB,
    ARMORBREAKING_SWITCH1,
    PLAYING8,
    &TutorialState::completedArmorBreakingSwitch,
    "[Tutorial] Already have an active AB tower, skipping tutorial."};
const TutorialController::SwitchLesson TutorialController::kAntiAir{
    CardID::C_TowerAntiAir,
    TowerType::AIR,
    AA_TOWER_SWITCH1,
    PLAYING9,
    &TutorialState::completedAASwitch,
    "[Tutorial] Already have an active AA tower, skipping tutorial."};

void TutorialController::StartRouletteUpgrade1() {
    if (!IsFirstStage() || IsScreenOpen() || isTutorial || !CanUpgradeRoulette()) return;
    if (IsInLesson() && !IsBetweenTutorial(ROULETTEUPGRADE1, ROULETTEUPGRADE3)) return;
    isTutorial = true;
    SaveStep(ROULETTEUPGRADE1);
    BottomBar().EnableCardCollection();
    PointBottomBarAt(BottomBar().tutorialCollection);
}

void TutorialController::EndRouletteUpgrade1() {
    if (!At(ROULETTEUPGRADE1)) return;
    isTutorial = false;
    StopPointingBottomBar();
    StartTask(AfterCollectionOpens({this, &TutorialController::StartRouletteUpgrade2}));
    SendGuideEvent(24);
}

void TutorialController::StartRouletteUpgrade2() {
    if (!IsFirstStage() || !CanUpgradeRoulette()) return SaveStep(PLAYING5);
    SaveStep(ROULETTEUPGRADE2);
    PointCollectionAtTarget();
}

Task TutorialController::AfterCollectionOpens(Action<> next) {
    constexpr float kOpenSeconds = 0.5f;
    // The next step counts on an open, uncovered collection, so a quick player must not get away meanwhile.
    isCollectionOpening = true;
    co_await Until{[this] { return Collection().IsVisible(); }};
    // The block runs on the wall clock, so a stall or a minimised window would outlast a single one.
    for (const double end = Time::Now() + kOpenSeconds; Time::Now() < end;) {
        BlockInteractionGenericButton();
        co_await NextFrame{};
    }
    controllers->interactionBlocker->Unblock();
    isCollectionOpening = false;
    next();
}

void TutorialController::PointCollectionAtTarget() {
    Collection().SetTutorialHardTarget(Collection().cardTargetRoulette);
}

void TutorialController::EndRouletteUpgrade2() {
    if (!At(ROULETTEUPGRADE2)) return;
    isTutorial = false;
    Collection().ResetTutorialHandTarget(true);
    if (IsFirstStage() && CanUpgradeRoulette()) {
        SaveStep(ROULETTEUPGRADE3);
        Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialUpgradeButtonTarget());
    }
    SendGuideEvent(25);
}

void TutorialController::EndRouletteUpgrade3() {
    if (!At(ROULETTEUPGRADE3)) return;
    Overlay().EndAll();
    isTutorial = false;
    if (IsFirstStage()) {
        SaveStep(ROULETTEUPGRADE4);
        Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialExitButtonTarget());
    }
    Analytics::LogFtueRouletteLevel2(true);
    SendGuideEvent(26);
}

void TutorialController::EndRouletteUpgrade4() {
    if (!At(ROULETTEUPGRADE4)) return;
    Overlay().EndAll();
    isTutorial = false;
    SaveStep(PLAYING5);
    SendGuideEvent(27);
}

void TutorialController::ExpectBuyLootbox1() {
    if (!IsFirstStage() || isTutorial || IsInLesson()) return;
    stepBeforeBuyLootbox = CurrentTutorial();
    SaveStep(BUYLOOTBOX1);
}

void TutorialController::StartBuyLootbox1() {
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
    PointBottomBarAt(BottomBar().tutorialShop);
}

Task TutorialController::StartBuyLootbox1AfterLesson() {
    co_await Until{[this] { return !IsInLesson() && !IsScreenOpen(); }};
    StartBuyLootbox1();
}

void TutorialController::EndBuyLootbox1() {
    if (!At(BUYLOOTBOX1)) return;
    isTutorial = false;
    StopPointingBottomBar();
    if (IsFirstStage()) {
        SaveStep(BUYLOOTBOX2);
        Overlay().BeginFocusCircle(controllers->infoBox->shopUI()->lootboxTarget(), kFocusSize, true);
    }
    SendGuideEvent(21);
}

void TutorialController::EndBuyLootbox2() {
    if (!At(BUYLOOTBOX2)) return;
    Analytics::LogFtueBuyLootbox(true);
    Overlay().EndAll();
    OverrideTutorial(OPENINGLOOTBOX1);
    controllers->infoBox->shopUI()->Close();
    Save();
    SendGuideEvent(22);
}

void TutorialController::StartBuyLootbox3() {
    if (!IsFirstStage()) return;
    SaveStep(BUYLOOTBOX3);
    EndBuyLootbox3();
}

void TutorialController::EndBuyLootbox3() {
    if (!At(BUYLOOTBOX3)) return;
    isTutorial = false;
    Overlay().EndAll();
    SaveStep(PLAYING6);
    SendGuideEvent(23);
}

void TutorialController::OnCardAdded(CardID cardid) {
    if (state.completedSwitchTower) {
        CheckABSwitch();
        return CheckAASwitch();
    }
    const CardRarity rarity = GetCardRarity(cardid);
    if (rarity != CardRarity::Rare && rarity != CardRarity::Epic) return;
    const auto slotted = controllers->cardController->GetActiveSlot(GetTowerType(cardid));
    if (slotted && slotted->CardIDeither() != cardid) StartSwitchTowerEntry(cardid);
}

void TutorialController::CheckABSwitch() {
    CheckSwitch(kArmorBreaking);
}

void TutorialController::CheckAASwitch() {
    CheckSwitch(kAntiAir);
}

void TutorialController::CheckSwitch(const SwitchLesson& lesson) {
    const CardController& cards = *controllers->cardController;
    if (isTutorial || IsInLesson() || state.*lesson.completed || !cards.HasCard(lesson.card)) return;
    // The tile of a later island's card cannot be tapped, even if the card came early.
    if (cards.GetDefinition(lesson.card)->stageUnlock > cards.StagesVisited()) return;
    if (cards.HasActiveCard(lesson.type)) {
        DevLog::Log(this, lesson.skipLine);
        return CompleteSwitch(lesson);
    }
    isTutorial = true;
    OverrideTutorial(lesson.Step(1));
    if (!PointAtShopExit()) EndSwitch1(lesson);
}

void TutorialController::EndABSwitch1() {
    EndSwitch1(kArmorBreaking);
}

void TutorialController::EndAASwitch1() {
    EndSwitch1(kAntiAir);
}

void TutorialController::EndSwitch1(const SwitchLesson& lesson) {
    if (!At(lesson.Step(1))) return;
    Overlay().EndAll();
    isTutorial = true;
    OverrideTutorial(lesson.Step(2));
    PointBottomBarAt(BottomBar().tutorialCollection);
}

void TutorialController::EndABSwitch2() {
    EndSwitch2(kArmorBreaking);
}

void TutorialController::EndAASwitch2() {
    EndSwitch2(kAntiAir);
}

void TutorialController::EndSwitch2(const SwitchLesson& lesson) {
    if (!At(lesson.Step(2))) return;
    isTutorial = false;
    StopPointingBottomBar();
    OverrideTutorial(lesson.Step(3));
    StartTask(AfterCollectionOpens({this, &TutorialController::PointCollectionAtTarget}));
}

bool TutorialController::CheckCardSwitchBlock(CardID selectedCard) {
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir}) {
        if (!At(lesson->Step(3))) continue;
        if (selectedCard != lesson->card) return true;
        Collection().ResetTutorialHandTarget(true);
        OverrideTutorial(lesson->Step(4));
        Overlay().BeginPressingHand(controllers->infoBox->cardOverview()->TutorialSelectButtonTarget());
    }
    return false;
}

void TutorialController::OnSwitchCardUIOpen() {
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir}) {
        if (!At(lesson->Step(4))) continue;
        Overlay().EndAll();
        OverrideTutorial(lesson->Step(5));
    }
}

void TutorialController::OnSwitchCardUISwapped() {
    for (const SwitchLesson* lesson : {&kArmorBreaking, &kAntiAir}) {
        if (!At(lesson->Step(5))) continue;
        Overlay().EndAll();
        OverrideTutorial(lesson->Step(6));
        Collection().tutorialHandExit->Show();
    }
}

void TutorialController::EndABSwitch6() {
    EndSwitch6(kArmorBreaking);
}

void TutorialController::EndAASwitch6() {
    EndSwitch6(kAntiAir);
}

void TutorialController::EndSwitch6(const SwitchLesson& lesson) {
    if (!At(lesson.Step(6))) return;
    isTutorial = false;
    Collection().tutorialHandExit->Hide();
    CompleteSwitch(lesson);
}

void TutorialController::CompleteSwitch(const SwitchLesson& lesson) {
    state.*lesson.completed = true;
    OverrideTutorial(lesson.after);
}

}  // namespace game
