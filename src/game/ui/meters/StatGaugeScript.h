#pragma once

#include "game/Prelude.h"

namespace game {

// A gauge of three layers: what there is, what an upgrade adds, and the most there can be.
class StatGaugeScript : public Component {
public:
    // Each from 0 to 1.
    void SetValues(float currentValue, float addedValue, float maxValue);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, currentFill, addedFill, maxFill);
        FIELDS(d, minimumFill, maximumFill);
    }

private:
    Ref<Image> currentFill, addedFill, maxFill;
    float minimumFill = 0;
    float maximumFill = 1;
};

}  // namespace game
