#pragma once

#include "game/Prelude.h"

namespace game {

// Gives the camera another size on windows of one tall shape. Clearing `resizeCheck` makes it look again.
class IphoneXCameraFix : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, camera, triggerAR, setSize);
    }

    // The one on its own object unless content names another.
    Ref<Camera> camera;
    // Height over width, as last measured.
    float AR = 0;
    float triggerAR = 2.15f;
    float setSize = 20;
    int resizeCheck = 0;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
};

}  // namespace game
