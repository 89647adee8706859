/*
 * Writes each presented text into the Text that Target finds through textMesh.
 */
#include "game/base/ui/SetTextStyled.h"

namespace game {

REGISTER(SetTextStyled);

Text& SetTextStyled::Target() {
    return NearestText(*this, textMesh);
}

void SetTextStyled::Present(const std::string& text) {
    Target().SetText(text);
}

}  // namespace game
