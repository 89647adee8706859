/*
 * Passes the pointer's held state to the animator each frame, then moves the hand to the pointer
 * in the late update and hides the system cursor again.
 */
#include "game/ui/input/CursorHandScript.h"

namespace game {

REGISTER(CursorHandScript);

void CursorHandScript::OnStart() {
    animator = GetComponent<Animator>();
    Engine::Current().showSystemCursor = false;
}

void CursorHandScript::OnUpdate() {
    if (animator) animator->SetBool("IsPressing", Input::PointerHeld());
}

void CursorHandScript::OnLateUpdate() {
    GetObject().SetPosition(ScreenToWorld(Input::PointerPosition()));
    Engine::Current().showSystemCursor = false;
}

}  // namespace game
