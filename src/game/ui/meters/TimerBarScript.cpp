/*
 * Passes the flag to the Animator, and drops it while the bar is inactive or has no Animator.
 */
#include "game/ui/meters/TimerBarScript.h"

namespace game {

REGISTER(TimerBarScript);

void TimerBarScript::SetBool(bool value) {
    if (!IsActiveInHierarchy()) return;
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetBool("Warning", value);
}

}  // namespace game
