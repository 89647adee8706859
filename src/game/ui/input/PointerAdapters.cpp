/*
 * Registers five input components and defines how four of them turn pointer or screen state into
 * events, animator flags and settings.
 */
#include "game/ui/input/PointerAdapters.h"

#include "game/base/ui/UIDragHandler.h"

namespace game {

REGISTER(CursorHandScript);
REGISTER(DPIDragThreshold);
REGISTER(EventingButton);
REGISTER(OpenHyperlinks);
REGISTER(UIDragHandler);

void DPIDragThreshold::UpdateNow() {
    constexpr float kBaseDpi = 160;
    const float dpiScalar = Screen::Dpi() / kBaseDpi;
    // A base of 5 gives 10 at 320 dpi; at 120 dpi 3.75 is cut to 3 and raised back to 5.
    eventSystem->dragThreshold =
        std::max(baseDragThreshold, TruncateToInt(static_cast<float>(baseDragThreshold) * dpiScalar));
}

void EventingButton::DoStateTransition(ControlState newState, bool instant) {
    if (newState == ControlState::Disabled) onDisabled.Invoke();
    if (newState == ControlState::Normal) onNormal.Invoke();
    Button::DoStateTransition(newState, instant);
}

void CursorHandScript::OnStart() {
    animator = GetComponent<Animator>();
    Engine::Current().showSystemCursor = false;
}

void CursorHandScript::OnUpdate() {
    // An object without an Animator still follows the pointer, only without showing presses.
    if (animator) animator->SetBool("IsPressing", Input::PointerHeld());
}

void CursorHandScript::OnLateUpdate() {
    GetObject().SetPosition(ScreenToWorld(Input::PointerPosition()));
    Engine::Current().showSystemCursor = false;
}

void OpenHyperlinks::OnPointerClick(const Pointer& pointer) {
    // The Text is used unchecked, so the object must have one. The pointer's screen position is
    // converted first, as LinkAt is given a world point.
    if (GetComponent<Text>()->LinkAt(ScreenToWorld(pointer.position)).empty()) return;
    onLinkTapped.Invoke();
}

}  // namespace game
