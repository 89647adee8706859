/*
 * Points the player at buttons on the bottom bar, the overlay and the collection, fetching these
 * screens from the hub at each use. The bottom bar's target, focus and hand are put up and taken
 * down together, and AfterCollectionOpens bridges the time between the press on the collection
 * button and the lesson's next step.
 */
#include "game/tutorial/LessonPointer.h"

#include "game/cards/screens/CollectionUIController.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/hub/UIController.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/tutorial/overlay/UI_Tutorial.h"
#include "game/ui/hud/BottomGUIController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

LessonPointer::LessonPointer(TutorialController& tutorial) : OwnedByComponent(tutorial), tutorial(tutorial) {}

BottomGUIController& LessonPointer::BottomBar() const {
    return *controllers->inGameMenu->bottomGUI;
}

UI_Tutorial& LessonPointer::Overlay() const {
    return *controllers->uiController->tutorial;
}

CollectionUIController& LessonPointer::Collection() const {
    return *controllers->infoBox->collectionUI();
}

void LessonPointer::PointBottomBarAt(Object* button) {
    BottomBar().SetTutorialTarget(button);
    BottomBar().tutorialFocus->ShowFocus();
    BottomBar().tutorialHand->Show();
}

void LessonPointer::StopPointingBottomBar() {
    BottomBar().RemoveTutorialTarget();
    BottomBar().tutorialFocus->HideFocus();
    BottomBar().tutorialHand->Hide();
}

bool LessonPointer::PointAtShopExit() {
    const UI_Shop& shop = *controllers->infoBox->shopUI();
    // A shop that is already closing counts as not up, so the caller can go on instead of pointing
    // at a button on its way out.
    if (!shop.IsRequestedOrVisible() || shop.IsClosing()) return false;
    Overlay().BeginFocusCircle(shop.exitButtonTarget(), kFocusSize, true);
    return true;
}

void LessonPointer::PointCollectionAtTarget() {
    Collection().SetTutorialHardTarget(Collection().cardTargetRoulette);
}

Task LessonPointer::AfterCollectionOpens(Action<> next) {
    constexpr float kOpenSeconds = 0.5f;
    // The next step counts on an open, uncovered collection, so a quick player must not get away meanwhile.
    isCollectionOpening = true;
    co_await Until{[this] { return Collection().IsVisible(); }};
    // The block runs on the wall clock, so a stall or a minimised window would outlast a single one.
    for (const double end = Time::Now() + kOpenSeconds; Time::Now() < end;) {
        // Renewed in each frame until half a second has passed; at 60 frames a second that makes
        // about 30 renewals.
        tutorial.BlockInteractionGenericButton();
        co_await NextFrame{};
    }
    // The last renewal may still be running, so it is lifted before the next step asks for a
    // press.
    controllers->interactionBlocker->Unblock();
    // Lowered before next(), because a raised flag counts as a lesson and ShowInjected would
    // refuse the step.
    isCollectionOpening = false;
    next();
}

}  // namespace game
