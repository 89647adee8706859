#include "game/ui/widgets/aspect/ScreenFix.h"

#include "game/base/ui/ScreenInfo.h"
#include "platform/Services.h"

namespace game {

REGISTER(ScreenFix);

void ScreenFix::OnCreate() {
    if (IsEnabled()) Measure();
}

void ScreenFix::OnUpdate() {
    if (enableScreenShotMode) Measure();
}

void ScreenFix::Measure() {
    isInUse = ScreenInfo::IsNear(ScreenInfo::Tallness(), triggerAR);
    if (isInUse) onARTrigger.Invoke(setPosition);
}

}  // namespace game
