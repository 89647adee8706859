#include "game/tutorial/overlay/TutorialFocus.h"

namespace game {

REGISTER(TutorialFocusArea);
REGISTER(TutorialFocusCircle);
REGISTER(TutorialFocusRoundedRect);
REGISTER(TutorialFocusTest);

void TutorialFocus::OnCreate() {
    listImages = GetObject().GetComponentsInChildren<Image>();
    for (const Ref<Image>& image : listImages)
        if (image->catchesTouches) listBlocks.push_back(image);
}

void TutorialFocus::Show(Vec2 position) {
    SetActive(true);
    SetBlocking(true);
    SetPosition(position);
    UpdateSize();
    ApplyOpacity();
    currentState = FocusState::FadeIn;
    onShow.Invoke();
}

void TutorialFocus::ShowOn(Object& newTarget) {
    Show(newTarget.Position());
    SetPosition(newTarget);
}

void TutorialFocus::Hide() {
    if (std::exchange(currentState, FocusState::FadeOut) != FocusState::FadeOut) onHide.Invoke();
}

void TutorialFocus::ShowImmediately(FocusEvents fireOnShown) {
    SetActive(true);
    SetBlocking(true);
    fadeCurrent = 1;
    currentState = FocusState::Visible;
    ApplyOpacity();
    if (fireOnShown == FocusEvents::Fire) onShown.Invoke();
}

void TutorialFocus::HideImmediately(FocusEvents fireOnHidden) {
    fadeCurrent = 0;
    currentState = FocusState::Hidden;
    ApplyOpacity();
    SetActive(false);
    SetBlocking(false);
    if (fireOnHidden == FocusEvents::Fire) onHidden.Invoke();
}

void TutorialFocus::SetPosition(Vec2 position) {
    target = nullptr;
    GetObject().SetPosition(position);
}

void TutorialFocus::SetPosition(Object& newTarget) {
    SetPosition(newTarget.Position());
    target = &newTarget;
}

void TutorialFocus::SetBlocking(bool blocking) {
    for (const Ref<Image>& image : listBlocks) image->catchesTouches = blocking;
}

void TutorialFocus::ApplyOpacity() {
    for (const Ref<Image>& image : listImages) image->color = Color::Black().WithAlpha(maxOpacity * fadeCurrent);
}

void TutorialFocus::OnLateUpdate() {
    if (currentState == FocusState::FadeOut) {
        fadeCurrent -= Time::Delta() / fadeOutDuration;
        if (fadeCurrent <= 0) return HideImmediately();
    } else if (currentState == FocusState::FadeIn) {
        fadeCurrent += Time::Delta() / fadeInDuration;
        if (fadeCurrent >= 1) ShowImmediately();
    }
    if (target) GetObject().SetPosition(target->Position());
    ApplyOpacity();
    UpdateSize();
}

void TutorialFocusCircle::Show(Object& newTarget, float size) {
    radius = size;
    ShowOn(newTarget);
}

void TutorialFocusRoundedRect::Show(Object& newTarget, Vec2 newSize) {
    size = newSize;
    ShowOn(newTarget);
}

bool TutorialFocusArea::CatchesPointer(Vec2 worldPoint) const {
    if (!Image::CatchesPointer(worldPoint)) return false;
    const Rect hole = GetObject().LocalRect();
    const Vec2 half = hole.Size() * 0.5f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    const Vec2 intoCorner = glm::abs(GetObject().ToLocal(worldPoint) - hole.Center()) - (half - radius);
    return glm::length(glm::max(intoCorner, Vec2(0))) > radius;
}

}  // namespace game
