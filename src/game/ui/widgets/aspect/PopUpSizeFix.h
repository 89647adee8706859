#pragma once

#include "game/Prelude.h"

namespace game {

// Gives a pop-up another height on very tall windows, and a low one on tablets.
class PopUpSizeFix : public Component {
public:
    bool IsInUse() const { return isInUse; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, rectTransform, setHeight);
        FIELDS(d, triggerAR, enableScreenShotMode);
    }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Fit(bool measure);

    float triggerAR = 2.15f;
    Ref<Object> rectTransform;
    float setHeight = 0;
    bool enableScreenShotMode = false;
    bool isInUse = false;
    bool isOnTablet = false;
};

}  // namespace game
