/*
 * Converts the target's position into the space that `conversionType` names, giving the inherited
 * movement its goal. The offset is added after the conversion, so it is in units of the result.
 */
#include "game/ui/widgets/followers/StalkerScreen.h"

namespace game {

REGISTER(StalkerScreen);

Vec2 StalkerScreen::TargetPosition() const {
    // Its own position as goal means no movement.
    if (!target) return Position();
    const Ref<Camera> view = camera ? camera : Camera::Main();
    const Vec2 position = target->Position();
    switch (conversionType) {
        case ConversionType::WorldToScreen: return view->WorldToScreen(position) + offset;
        case ConversionType::WorldToView:
            return Camera::Main()->WorldToViewport(position) * rootCanvasRect->Size() + offset;
        case ConversionType::ScreenToWorld: return view->ScreenToWorld(position) + offset;
    }
    return Position();
}

}  // namespace game
