#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/animation/LateHider.h"

namespace game {

// Hides its object when it is created and when it is switched off.
class HideMe : public LateHider {
public:
    static constexpr void Describe(auto& d) {
        LateHider::Describe(d);
        FIELDS(d, onAwake);
    }

protected:
    void OnCreate() override;
    void OnDisable() override { Hide(); }

private:
    bool onAwake = true;
};

}  // namespace game
