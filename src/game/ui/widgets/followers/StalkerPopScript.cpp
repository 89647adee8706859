/*
 * Places the object by elapsed time between start and target, reading both anew each update, so
 * either may move meanwhile.
 */
#include "game/ui/widgets/followers/StalkerPopScript.h"

namespace game {

REGISTER(StalkerPopScript);

void StalkerPopScript::OnEnable() {
    time = Time::Now();
    GetObject().SetPosition(Start());
}

void StalkerPopScript::OnUpdate() {
    if (!target) return;
    // A `timeLife` of zero or less arrives at once.
    const float t = timeLife > 0 ? static_cast<float>(Time::Now() - time) / timeLife : 1;
    GetObject().SetPosition(Lerp(Start(), target->Position(), t));
}

}  // namespace game
