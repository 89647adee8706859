#include "game/ui/widgets/aspect/ScreenFixes.h"

#include "game/base/ui/ScreenInfo.h"
#include "platform/Services.h"

namespace game {

REGISTER(IPhoneXFix);
REGISTER(PopUpSizeFix);
REGISTER(ScaleToResolution);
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

void IPhoneXFix::OnEnable() {
    if (ScreenInfo::Tallness() > triggerAR) onARTrigger.Invoke(setPosition);
}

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

void ScaleToResolution::OnStart() {
    const auto place = [](MinMaxInt range, float pixels) {
        return InverseLerp(static_cast<float>(range.min), static_cast<float>(range.max), pixels);
    };
    const float t = Lerp(place(screenHeight, Screen::Size().y), place(screenWidth, Screen::Size().x), useWidth);
    text->SetFontSize(static_cast<float>(fontSizes.Lerp(t)));
}

}  // namespace game
