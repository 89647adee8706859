#include "game/ui/widgets/color/ColorAnimation.h"

namespace game {

REGISTER(ColorAnimation);

void ColorAnimation::StartAnim() {
    if (!animationCurve.keys.empty()) StartTask(Run());
}

void ColorAnimation::StartAnim(Color from, Color to) {
    startColor = from;
    toColor = to;
    StartAnim();
}

void ColorAnimation::Stop(Color color) {
    StopAllTasks();
    if (renderer) renderer->color = color;
}

Task ColorAnimation::Run() {
    const float end = animationCurve.keys.back().time;
    for (float timer = 0; renderer && (noStop || timer < end); timer += Time::Delta() * speed) {
        renderer->color = Lerp(startColor, toColor, animationCurve.Evaluate(timer));
        co_await NextFrame{};
    }
}

}  // namespace game
