/*
 * Turns the pointer into world points inside the hitMe circle. Each running frame goes either to
 * pointer mode, which reports through onDown, onHit and onUp, or to joystick mode, which keeps a
 * direction from the mousePointDown marker to the pointer.
 */
#include "game/ui/input/WorldPosFromClick.h"

namespace game {

REGISTER(WorldPosFromClick);

void WorldPosFromClick::OnInitialize() {
    joystickDirection = Vec2(0);
    SwitchMode(false);
}

void WorldPosFromClick::SwitchMode(bool) {
    if (!isJoystick && mousePointUp) mousePointUp->Hide();
}

void WorldPosFromClick::ReleaseTarget() {
    if (!isJoystick) mousePointDown->Hide();
}

void WorldPosFromClick::OnUpdate() {
    if (IsNotRunning()) return;
    if (isJoystick)
        UpdateJoystick();
    else
        UpdatePointer();
}

std::optional<Vec2> WorldPosFromClick::Hit() const {
    const Vec2 point = rayCaster->ScreenToWorld(Input::PointerPosition());
    // A point exactly on the rim still counts as a hit.
    if (glm::distance(point, hitMe->Center()) > hitMe->WorldRadius()) return std::nullopt;
    return point;
}

void WorldPosFromClick::UpdatePointer() {
    if (const auto point = Input::PointerHeld() ? Hit() : std::nullopt) {
        if (mousePointUp) mousePointUp->Hide();
        mousePointDown->Show();
        mousePointDown->SetPosition(*point);
        // On the frame of the press onDown comes before the first onHit, which then repeats while
        // the pointer is held inside.
        if (Input::PointerPressed()) onDown.Invoke(*point);
        onHit.Invoke(*point);
    }
    if (!Input::PointerReleased()) return;
    if (mousePointUp) {
        mousePointUp->Show();
        mousePointDown->Hide();
    }
    // Reports the marker's last place, not the pointer's, since the release may happen outside the
    // circle.
    onUp.Invoke(mousePointDown->Position());
}

void WorldPosFromClick::UpdateJoystick() {
    // The press only plants the stick's base; steering starts on a later frame. While the pointer
    // is held outside the circle, the last direction stays.
    if (Input::PointerPressed()) {
        mousePointDown->Show();
        if (const auto point = Hit()) {
            onHit.Invoke(*point);
            mousePointDown->SetPosition(*point);
        }
    } else if (!Input::PointerHeld()) {
        if (Input::PointerReleased())
            joystickDirection = Vec2(0);
        else if (mousePointUp)
            mousePointUp->Hide();
        mousePointDown->Hide();
        joystickRotation->Hide();
    } else if (const auto point = Hit()) {
        Steer(*point);
    }
}

void WorldPosFromClick::Steer(Vec2 point) {
    constexpr float kDeadZone = 0.1f;
    joystickGoal->Show();
    joystickGoal->SetPosition(point);
    // Left unnormalized and set even within the dead zone, so its length is the pointer's distance
    // from the base.
    joystickDirection = point - mousePointDown->Position();
    const float length = glm::length(joystickDirection);
    // Also keeps a zero vector from being turned into an angle or normalized.
    if (length <= kDeadZone) return;
    joystickRotation->Show();
    joystickRotation->SetRotation(AngleOf(joystickDirection));
    if (length <= joystickDistanceMax) return;
    // Beyond the maximum the base trails after the pointer: distance 2, speed 3 and a frame of
    // 0.02 s move it 0.12.
    const Vec2 step = Normalized(joystickDirection) * joystickDistanceMax * joystickMoveSpeed * Time::Delta();
    mousePointDown->SetPosition(mousePointDown->Position() + Rotated(step, mousePointDown->Rotation()));
}

}  // namespace game
