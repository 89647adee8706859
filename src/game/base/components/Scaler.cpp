/*
 * Shows the object afresh first and sets the new scale last.
 */
#include "game/base/components/Scaler.h"

namespace game {

REGISTER(Scaler);

void Scaler::SetScale(float scale) {
    Hide();
    Show();
    SetScaleNoVis(scale);
}

}  // namespace game
