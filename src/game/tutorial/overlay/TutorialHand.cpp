/*
 * Takes a hand through showing and hiding with one timed task at a time. Each new transition stops
 * the one in flight, so an old timer cannot overwrite the newer state. While a target is set, the
 * late update keeps the hand on it.
 */
#include "game/tutorial/overlay/TutorialHand.h"

namespace game {

REGISTER(TutorialHand);

void TutorialHand::Show() {
    // A repeated Show neither restarts the timer nor fires onShow again.
    if (currentState == TutorialHandState::BecomingVisible || currentState == TutorialHandState::Visible) return;
    SetActive(true);
    transition.Stop();
    currentState = TutorialHandState::BecomingVisible;
    onShow.Invoke();
    transition = StartTask(BecomeVisible());
}

Task TutorialHand::BecomeVisible() {
    co_await Seconds{showLength};
    currentState = TutorialHandState::Visible;
}

void TutorialHand::Hide() {
    if (currentState == TutorialHandState::BecomingHidden || currentState == TutorialHandState::Hidden) return;
    transition.Stop();
    currentState = TutorialHandState::BecomingHidden;
    onHide.Invoke();
    // The hand stops following here and stays where it is while it disappears.
    target = nullptr;
    transition = StartTask(BecomeHidden());
}

Task TutorialHand::BecomeHidden() {
    co_await Seconds{hideLength};
    SetHidden();
}

void TutorialHand::SetHidden() {
    // Clear leaves the state at None, so Hidden must be set after it.
    Clear();
    currentState = TutorialHandState::Hidden;
    SetActive(false);
}

void TutorialHand::Clear() {
    currentState = TutorialHandState::None;
    onClear.Invoke();
    target = nullptr;
    transition.Stop();
}

void TutorialHand::SetPosition(Vec2 position) {
    // Without this the next late update would pull the hand back to the old target.
    target = nullptr;
    MoveTo(position);
}

void TutorialHand::SetPosition(Object& obj) {
    target = &obj;
    MoveTo(obj.Position());
}

void TutorialHand::MoveTo(Vec2 position) {
    GetObject().SetPosition(position);
    if (circle) circle->SetPosition(position);
}

void TutorialHand::OnLateUpdate() {
    if (target) MoveTo(target->Position());
}

}  // namespace game
