/*
 * Glides a hand back and forth between two objects. Setup measures the distance once, and each
 * update steps along it but reads both positions afresh, so the hand keeps to objects that move.
 */
#include "game/tutorial/overlay/DirectedPlacementScript.h"

namespace game {

REGISTER(DirectedPlacementScript);

void DirectedPlacementScript::Setup(Object& from, Object& to) {
    Show();
    onReset.Invoke();
    GetObject().SetPosition(from.Position());
    hand->SetPosition(from.Position());
    start = &from;
    end = &to;
    distance = glm::distance(from.Position(), to.Position());
    progressCurrent = 0;
    moveForward = true;
}

void DirectedPlacementScript::OnUpdate() {
    if (!start || !end) return;
    const float step = Time::Delta() * speedAnimation;
    // Clamping before the step lets progress overshoot by one step, which triggers the turn below.
    // At distance 2 and step 0.1, 2 becomes 2.1, t is 1.05 and the direction flips; the next
    // update starts from 2 again.
    progressCurrent = std::clamp(progressCurrent, 0.0f, distance) + (moveForward ? step : -step);
    const float t = distance > 0 ? progressCurrent / distance : 0;
    if (moveForward ? t > 1 : t < 0) {
        moveForward = !moveForward;
        (moveForward ? onStartPlayingForward : onStartPlayingBackward).Invoke();
    }
    hand->SetPosition(Lerp(start->Position(), end->Position(), progressCurve.Evaluate(Clamp01(t))));
    if (circle) circle->SetPosition(start->Position());
}

}  // namespace game
