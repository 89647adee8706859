#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/aspect/TallScreenTrigger.h"

namespace game {

// Fires when it is created on a window of about the trigger's shape; in screenshot mode, every frame.
class ScreenFix : public TallScreenTrigger {
public:
    bool IsInUse() const { return isInUse; }

    static constexpr void Describe(auto& d) {
        TallScreenTrigger::Describe(d);
        FIELDS(d, enableScreenShotMode);
    }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Measure();

    bool enableScreenShotMode = false;
    bool isInUse = false;
};

}  // namespace game
