/*
 * Raises the drag threshold in proportion to the screen's density, with the base value as its
 * floor.
 */
#include "game/ui/input/DPIDragThreshold.h"

namespace game {

REGISTER(DPIDragThreshold);

void DPIDragThreshold::UpdateNow() {
    constexpr float kBaseDpi = 160;
    const float dpiScalar = Screen::Dpi() / kBaseDpi;
    eventSystem->dragThreshold =
        std::max(baseDragThreshold, TruncateToInt(static_cast<float>(baseDragThreshold) * dpiScalar));
}

}  // namespace game
