#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/aspect/TallScreenTrigger.h"

namespace game {

// Fires each time it is shown on a window taller than the trigger's shape.
class IPhoneXFix : public TallScreenTrigger {
protected:
    void OnEnable() override;
};

}  // namespace game
