/*
 * Fades a mask in and out, with one value from 0 to 1 scaling the opacity of its images. Show and
 * Hide only start a fade; the late update advances it and finishes through ShowImmediately or
 * HideImmediately, which fire the closing events. Touches stay blocked through the fade-out, until
 * the mask is hidden.
 */
#include "game/tutorial/overlay/TutorialFocus.h"

namespace game {

void TutorialFocus::OnCreate() {
    listImages = GetObject().GetComponentsInChildren<Image>();
    // Only images that catch touches at creation are switched later, so the others never start to
    // block.
    for (const Ref<Image>& image : listImages)
        if (image->catchesTouches) listBlocks.push_back(image);
}

void TutorialFocus::Show(Vec2 position) {
    SetActive(true);
    SetBlocking(true);
    SetPosition(position);
    UpdateSize();
    ApplyOpacity();
    // The fade value is not reset, so a mask shown again during its fade-out brightens or darkens
    // from where it was.
    currentState = FocusState::FadeIn;
    onShow.Invoke();
}

void TutorialFocus::ShowOn(Object& newTarget) {
    Show(newTarget.Position());
    // Show clears the target, so following has to be set up after it.
    SetPosition(newTarget);
}

void TutorialFocus::Hide() {
    // A second Hide during the fade-out changes nothing and does not fire onHide again.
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
    // This overload clears the target, so the new one is stored only afterwards.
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
        // With a duration of 0.25 seconds, a frame of 0.05 seconds adds 0.2, so the fade takes
        // about five such frames.
        fadeCurrent += Time::Delta() / fadeInDuration;
        if (fadeCurrent >= 1) ShowImmediately();
    }
    if (target) GetObject().SetPosition(target->Position());
    ApplyOpacity();
    UpdateSize();
}

}  // namespace game
