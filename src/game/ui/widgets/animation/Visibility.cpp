#include "game/ui/widgets/animation/Visibility.h"

namespace game {

REGISTER(AnimateMe);
REGISTER(AnimationEvent);
REGISTER(HideMe);
REGISTER(ShowMe);

Task LateHider::HideAtEndOfFrame() {
    co_await EndOfFrame{};
    GetObject().Hide();
}

void AnimateMe::RestartAnimation() {
    Show();
    animation->Rebind();
}

void AnimateMe::OnDisable() {
    if (hideOnDisable) Hide();
}

void HideMe::OnCreate() {
    if (onAwake) GetObject().Hide();
}

void ShowMe::ShowAt(Vec2 position) {
    GetObject().SetPosition(position);
    Show();
}

void AnimationEvent::Close() {
    onClose.Invoke();
    Hide();
}

}  // namespace game
