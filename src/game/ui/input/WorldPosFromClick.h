#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Turns presses into points on a collider in the world. As a joystick, it keeps a base where the press
// began and reports the direction from there to the pointer.
class WorldPosFromClick : public GameBehaviour {
public:
    bool UseJoystick() const { return isJoystick; }
    // Only content sets the mode; these just tidy the release marker away.
    void SetUseJoystick(bool) { SwitchMode(false); }
    void SwitchMode(bool useJoystick);
    void ReleaseTarget();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, rayCaster, hitMe, mousePointDown);
        FIELDS(d, mousePointUp, joystickGoal, isJoystick, joystickRotation, onHit, onDown, onUp, joystickDistanceMax,
               joystickMoveSpeed);
        OPERATIONS(d, SwitchMode, ReleaseTarget);
    }

    Vec2 joystickDirection{0};
    float joystickDistanceMax = 0;
    float joystickMoveSpeed = 0;
    Event<Vec2> onHit, onDown, onUp;

protected:
    void OnInitialize() override;

private:
    void OnUpdate() override;
    std::optional<Vec2> Hit() const;
    void UpdatePointer();
    void UpdateJoystick();
    void Steer(Vec2 point);

    Ref<Camera> rayCaster;
    Ref<CircleCollider> hitMe;
    Ref<Object> mousePointDown;
    Ref<Object> mousePointUp;
    Ref<Object> joystickGoal;
    Ref<Object> joystickRotation;
    bool isJoystick = false;
};

}  // namespace game
