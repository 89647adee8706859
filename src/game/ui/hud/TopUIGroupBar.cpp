/*
 * Passes the end of the slide on to TopUI, which then renumbers both rows.
 */
#include "game/ui/hud/TopUIGroupBar.h"

#include "game/ui/hud/TopUI.h"

namespace game {

REGISTER(TopUIGroupBar);

void TopUIGroupBar::UpdateWaveNumbers() {
    topUI->UpdateWaveGroupsAppearance();
}

}  // namespace game
