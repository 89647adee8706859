/*
 * Turns a point's control point, kept in its parent's space, into the world position that bends
 * the curve.
 */
#include "game/battle/stage/paths/PathPointScript.h"

#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/paths/PathListScript.h"

namespace game {

REGISTER(PathPointScript);

Vec2 PathPointScript::ControlPosition() const {
    // Subtracting the local position leaves an offset from the point itself; value() throws
    // without a control point.
    return GetObject().ToWorld(controlPoint.value() - GetObject().LocalPosition());
}

}  // namespace game
