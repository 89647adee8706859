/*
 * Looks up the window's shape whenever the object is enabled and applies the matching fix, or else
 * restores the anchored position and scale noted at creation.
 */
#include "game/base/ui/AspectRatioFix.h"

namespace game {

REGISTER(AspectRatioFix);

void AspectRatioFix::Fix::ApplyFix(Object& target) const {
    const bool onCanvas = target.GetComponentInParent<Canvas>() != nullptr;
    // Sizes change only under a canvas, and a width or height fix keeps the other measure as it
    // was.
    const Vec2 size = target.SizeDelta();
    switch (type) {
        case AspectRatioFixType::Width:
            if (onCanvas) target.SetSizeDelta({width, size.y});
            return;
        case AspectRatioFixType::Height:
            if (onCanvas) target.SetSizeDelta({size.x, height});
            return;
        case AspectRatioFixType::SizeDelta:
            if (onCanvas) target.SetSizeDelta(deltaSize);
            return;
        case AspectRatioFixType::PositionAbsolute:
            return onCanvas ? target.SetAnchoredPosition(position) : target.SetPosition(position);
        case AspectRatioFixType::Scale: return target.SetLocalScale(scale);
        case AspectRatioFixType::LocalPosition: return target.SetLocalPosition(position);
    }
}

void AspectRatioFix::OnCreate() {
    originalPos = Target().AnchoredPosition();
    originalScale = Target().LocalScale();
}

void AspectRatioFix::OnEnable() {
    const auto aspectRatio = ScreenInfo::AspectRatio();
    // The first entry for the shape wins and later ones are not reached, so one shape gets one
    // change.
    for (const Fix& fix : scrollFixes)
        if (fix.aspectRatio == aspectRatio) return fix.ApplyFix(Target());
    Target().SetAnchoredPosition(originalPos);
    Target().SetLocalScale(originalScale);
}

}  // namespace game
