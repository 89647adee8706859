/*
 * Puts a mask, a pressing hand and a line of text on one control and keeps them in step with it.
 * The Begin methods pass through PointAt, which refuses a null target or a moment when no tutorial
 * may show, and otherwise records the target. From then on the late update shows or hides the
 * whole group by whether that target can be reached, until EndAll stops the pointing.
 */
#include "game/tutorial/overlay/UI_Tutorial.h"

#include "game/base/BaseGameController.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextLocalized.h"
#include "game/tutorial/overlay/TutorialFocus.h"
#include "game/tutorial/overlay/TutorialFocusCircle.h"
#include "game/tutorial/overlay/TutorialFocusRoundedRect.h"
#include "game/tutorial/overlay/TutorialHand.h"
#include "game/tutorial/overlay/TutorialHandPress.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(UI_Tutorial);

void UI_Tutorial::OnInitialize() {
    // Initializing the hand also hides it, so nothing points anywhere before the first Begin call.
    pressingHand->Initialize(*this);
    setText->Hide();
}

bool UI_Tutorial::PointAt(Object* target) {
    if (!target || !controllers->run.MayShowTutorial()) return false;
    pointedAt = target;
    isPointing = true;
    return true;
}

void UI_Tutorial::BeginPressingHand(Object* target) {
    if (!PointAt(target)) return;
    // Clear resets the state; otherwise Show would return early for a hand that is already
    // visible, and its events would not fire for the new target.
    if (pressingHand->IsActiveSelf()) pressingHand->Clear();
    pressingHand->SetPosition(*target);
    pressingHand->Show();
}

void UI_Tutorial::BeginFocusCircle(Object* target, float size, bool showPointer) {
    if (!PointAt(target)) return;
    focusCircle->Show(*target, size);
    if (showPointer) BeginPressingHand(target);
}

void UI_Tutorial::BeginFocusRounded(Object* target, Vec2 size, bool showPointer) {
    if (!PointAt(target)) return;
    focusRect->Show(*target, size);
    if (showPointer) BeginPressingHand(target);
}

void UI_Tutorial::SetText(const Term& text) {
    setText->SetTerm(text);
}

void UI_Tutorial::ShowText() {
    setText->Show();
}

void UI_Tutorial::EndAll() {
    isPointing = false;
    if (pressingHand->IsActiveSelf()) pressingHand->Hide();
    focusRect->Hide();
    focusCircle->Hide();
    setText->Hide();
}

Ref<Object> UI_Tutorial::ReachableTarget() const {
    // An inactive target only counts as out of reach. The pointing goes on, so the group returns
    // once the target is active again.
    if (!isPointing || !pointedAt || !pointedAt->IsActiveInHierarchy()) return nullptr;
    // A target on any screen but the top one is covered by it.
    const bool onTop = pointedAt->GetComponentInParent<InfoPopup>() == controllers->interfaces.ScreenHub().infoStack;
    // A target that lies in no InfoPopup counts as on top only while infoStack is empty too.
    return onTop && !controllers->run.IsCoveredByOverlay(*pointedAt) ? pointedAt : nullptr;
}

void UI_Tutorial::OnLateUpdate() {
    // The target has gone while it was still pointed at, so everything is taken down.
    if (isPointing && !pointedAt) EndAll();
    if (!isPointing) return;
    // A mask whose target another screen has covered would leave the player nothing to press.
    const bool reachable = ReachableTarget() != nullptr;
    // Only the group is changed, so the mask, hand and text keep their own states while they are
    // covered.
    group->alpha = reachable ? 1 : 0;
    group->blocksTouches = reachable;
}

}  // namespace game
