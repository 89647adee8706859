#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

namespace game {

class TimedObjectsManager;

// Drifts its object to a randomly drawn place, angle and scale.
class AnimateRandomly : public Component {
public:
    // Starts from where the object is.
    void Animate();
    void Init(TimedObjectsManager* manager, Vec2 position, float angle, Vec2 scale);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, curve, speed, doPositions, doRotations, doScaling, distanceX, distanceY, rotation, scaling, autoStart,
               hideWhenDone, useLocalPosition);
        OPERATIONS(d, Animate);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Drift(Vec2 spawnPosition, float spawnRotation, Vec2 spawnScale);

    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    float speed = 1;
    bool doPositions = true;
    bool doRotations = false;
    // Accepted from content, but the scale always drifts.
    bool doScaling = false;
    MinMaxFloat distanceX, distanceY, rotation, scaling;
    bool autoStart = false;
    bool hideWhenDone = false;
    bool useLocalPosition = false;
    Ref<TimedObjectsManager> myManager;
};

}  // namespace game
