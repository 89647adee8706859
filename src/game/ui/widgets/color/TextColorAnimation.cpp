#include "game/ui/widgets/color/TextColorAnimation.h"

namespace game {

REGISTER(TextColorAnimation);

void TextColorAnimation::OnCreate() {
    if (hideOnAwake) HideNow();
}

void TextColorAnimation::OnDisable() {
    if (hideWhenDone && IsActiveSelf()) Hide();
}

void TextColorAnimation::HideNow() {
    animation.Stop();
    SetColor(Color::Clear());
}

void TextColorAnimation::Restart() {
    if (hideOnAwake) return HideNow();
    animation.Stop();
    Show();
}

void TextColorAnimation::Present(const std::string& text) {
    SetTextEvent::Present(text);
    animation.Stop();
    animation = StartTask(Fade());
}

Task TextColorAnimation::Fade() {
    for (float elapsed = 0; elapsed < fadeTime;) {
        elapsed += Time::Delta();
        SetColor(colorOverTime.Evaluate(Clamp01(elapsed / fadeTime)));
        co_await NextFrame{};
    }
    SetColor(colorOverTime.Evaluate(1));
    whenDone.Invoke();
    if (hideWhenDone) Hide();
}

}  // namespace game
