#include "game/ui/widgets/aspect/PopUpSizeFix.h"

#include "game/base/ui/ScreenInfo.h"
#include "platform/Services.h"

namespace game {

REGISTER(PopUpSizeFix);

void PopUpSizeFix::OnCreate() {
    isOnTablet = platform::Get().device.IsIPad();
    Fit(IsEnabled());
    if (isInUse) rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, 0});
}

void PopUpSizeFix::OnUpdate() {
    Fit(enableScreenShotMode);
}

void PopUpSizeFix::Fit(bool measure) {
    constexpr float kTabletHeight = 490;
    if (measure) isInUse = ScreenInfo::IsNear(ScreenInfo::Tallness(), triggerAR);
    if (isOnTablet || (measure && isInUse))
        rectTransform->SetSizeDelta({rectTransform->SizeDelta().x, isOnTablet ? kTabletHeight : setHeight});
}

}  // namespace game
