#pragma once

#include "game/Prelude.h"
#include "game/base/values/MutatingFloat.h"

namespace game {

// Wobbles for a moment with a fading amplitude. On a camera it shifts the view; on anything else, such as
// a screen's panel, it shifts the object.
class CameraShake : public Component {
public:
    struct ShakeData {
        std::string name;
        // Radians a second.
        float shakeSpeed = 0;
        // Degrees of tilt; one degree shifts by half a world unit.
        float shakeAmount = 0;
        float shakeDuration = 0;
        // Limits the movement to `smoothAngleDelta` degrees a second.
        bool smooth = false;
        float smoothAngleDelta = 5;
        MutatingFloat wobbleX{-1, 1};
        MutatingFloat wobbleY{-1, 1};

        static constexpr void Describe(auto& d) {
            FIELDS(d, name, shakeSpeed, shakeAmount, shakeDuration, smooth, smoothAngleDelta, wobbleX, wobbleY);
        }
    };

    void Shake() { Shake(defaultShake.shakeAmount, defaultShake.shakeDuration); }
    void Shake(float amount, float duration);
    // A running shake of another name is stopped first.
    void Shake(const ShakeData& shakeData);
    void StopShake();
    bool IsRunning() const { return static_cast<bool>(running); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, defaultShake, transform);
        OPERATION(d, "Shake", static_cast<void (CameraShake::*)()>(&CameraShake::Shake));
        OPERATIONS(d, StopShake);
    }

    ShakeData defaultShake;
    // Its own object unless content names another.
    Ref<Object> transform;

protected:
    void OnDisable() override { StopShake(); }

private:
    void Begin(const ShakeData& shakeData, float amount, float duration);
    Task Run();
    void SetTilt(Vec2 degrees);

    ShakeData data;
    float severity = 0;
    float runShakeDuration = 0;
    Vec2 tilt{0};
    TaskHandle running;
};

}  // namespace game
