#pragma once

#include "game/Prelude.h"

namespace game {

// Passes a current and a maximum value on as one fraction.
class UITimer : public Component {
public:
    float Max() const { return max; }
    void SetMax(float value);
    float Current() const { return current; }
    void SetCurrent(float value);
    float LerpValue() const { return InverseLerp(0, max, current); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, max, current, onLerpChange);
        OPERATIONS(d, SetMax, SetCurrent);
    }

    Event<float> onLerpChange;

private:
    float max = 0;
    float current = 0;
};

}  // namespace game
