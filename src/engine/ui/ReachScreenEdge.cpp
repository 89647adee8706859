#include "engine/ui/ReachScreenEdge.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

REGISTER(ReachScreenEdge);

void ReachScreenEdge::OnCreate() {
    offsetMin = GetObject().OffsetMin();
    offsetMax = GetObject().OffsetMax();
}

void ReachScreenEdge::OnLateUpdate() {
    const Insets& now = Screen::SafeInsets();
    if (now.IsEmpty() && insets.IsEmpty()) return;
    Object& object = GetObject();
    const Ref<Object> parent = object.Parent();
    const float parentScale = parent ? parent->WorldScale().y : 1;
    // The parent's units in a pixel of the screen, which follow the screen and the canvas's fit.
    const float height = Screen::Size().y;
    const float perPixel = parentScale > 0 && height > 0 ? Camera::MainView().Size().y / height / parentScale : 0;
    if (now == insets && perPixel == units) return;
    insets = now;
    units = perPixel;
    object.SetOffsets(offsetMin - Vec2(0, bottom ? insets.bottom * units : 0),
                      offsetMax + Vec2(0, top ? insets.top * units : 0));
}

}  // namespace engine
