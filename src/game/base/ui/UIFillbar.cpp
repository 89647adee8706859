/*
 * Moves a bar to a value, at once or over several frames. SetFill stores the goal and speed and
 * starts Move, while SetFillNow stops a running move first. Both ways end in ApplyFill, which sets
 * fillCurrent and brings the text, image, anchor and event in line with it.
 */
#include "game/base/ui/UIFillbar.h"

namespace game {

REGISTER(UIFillbar);

void UIFillbar::SetTargetValue(float value) {
    range.max = value;
    if (txtTarget) txtTarget->SetText(value);
}

void UIFillbar::SetLabel(std::string_view text) {
    if (label) label->SetText(text);
}

void UIFillbar::SetFill(float value, float speed) {
    if (speed <= 0 || !IsActiveInHierarchy()) return SetFillNow(value);
    fillGoal = value;
    fillSpeed = speed;
    // A running Move reads goal and speed anew each frame, so it only needs to be redirected.
    if (!animating) animating = StartTask(Move());
}

void UIFillbar::SetFillNow(float value) {
    StopAnimation();
    fillGoal = value;
    ApplyFill(value);
}

void UIFillbar::ApplyFill(float value) {
    fillCurrent = value;
    const float fraction = range.InverseLerp(value);
    if (txtAmount) txtAmount->SetText(value);
    if (fill) fill->SetFillAmount(fraction);
    if (anchorX) anchorX->SetAnchors(anchorX->AnchorMin(), {fraction, anchorX->AnchorMax().y});
    onFill.Invoke(fraction);
}

Task UIFillbar::Move() {
    onFillAnimationStart.Invoke(range.InverseLerp(fillCurrent));
    while (!Approximately(fillCurrent, fillGoal)) {
        ApplyFill(MoveTowards(fillCurrent, fillGoal, Time::Delta() * fillSpeed));
        co_await NextFrame{};
    }
    onFillAnimationEnd.Invoke(range.InverseLerp(fillCurrent));
    // The loop ends when the values are nearly equal, so this writes the exact goal.
    ApplyFill(fillGoal);
}

}  // namespace game
