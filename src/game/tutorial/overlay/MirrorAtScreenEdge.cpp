/*
 * Recomputes the scale from the position and the safe view on every late update, each axis by
 * itself.
 */
#include "game/tutorial/overlay/MirrorAtScreenEdge.h"

namespace game {

REGISTER(MirrorAtScreenEdge);

void MirrorAtScreenEdge::OnLateUpdate() {
    const Rect view = Camera::MainSafeView();
    const Vec2 at = GetObject().Position();
    // With reach 3.6 and a right edge at 10, x = 7 gives 10.6 and mirrors, while x = 6 gives 9.6
    // and does not.
    GetObject().SetLocalScale(Vec2(at.x + reach > view.max.x ? -1 : 1, at.y - reach < view.min.y ? -1 : 1));
}

}  // namespace game
