/*
 * Fills the text at start, provided that both references are set.
 */
#include "game/base/developer/BuildInfoText.h"

namespace game {

REGISTER(BuildInfoText);

void BuildInfoText::OnStart() {
    if (text && buildInfo) text->SetText(buildInfo->GetBuildInfoString());
}

}  // namespace game
