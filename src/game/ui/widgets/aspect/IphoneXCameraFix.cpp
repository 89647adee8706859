#include "game/ui/widgets/aspect/IphoneXCameraFix.h"

#include "game/base/ui/ScreenInfo.h"

namespace game {

REGISTER(IphoneXCameraFix);

void IphoneXCameraFix::OnCreate() {
    if (!camera) camera = GetComponent<Camera>();
    // The stage's set-up picks a fix by its measured shape, and comes before the first step.
    AR = ScreenInfo::Tallness();
}

void IphoneXCameraFix::OnUpdate() {
    const int check = Screen::Width() + Screen::Height();
    if (std::exchange(resizeCheck, check) == check) return;
    AR = ScreenInfo::Tallness();
    if (ScreenInfo::IsNear(AR, triggerAR)) camera->orthographicSize = setSize;
}

}  // namespace game
