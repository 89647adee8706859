#include "game/tutorial/overlay/TutorialHand.h"

namespace game {

REGISTER(MirrorAtScreenEdge);
REGISTER(TutorialHand);
REGISTER(TutorialHandPress);
REGISTER(TutorialTest);

void TutorialHand::Show() {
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
    target = nullptr;
    transition = StartTask(BecomeHidden());
}

Task TutorialHand::BecomeHidden() {
    co_await Seconds{hideLength};
    SetHidden();
}

void TutorialHand::SetHidden() {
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

void MirrorAtScreenEdge::OnLateUpdate() {
    const Rect view = Camera::MainSafeView();
    const Vec2 at = GetObject().Position();
    GetObject().SetLocalScale(Vec2(at.x + reach > view.max.x ? -1 : 1, at.y - reach < view.min.y ? -1 : 1));
}

void TutorialHandPress::OnUpdate() {
    delayCurrent -= Time::Delta();
    if (delayCurrent > 0) return;
    delayCurrent = pressDelay;
    onPress.Invoke();
}

}  // namespace game
