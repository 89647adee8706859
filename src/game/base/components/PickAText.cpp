/*
 * Picks on enabling or on request.
 */
#include "game/base/components/PickAText.h"

#include "game/base/utility/RandomExtensions.h"

namespace game {

REGISTER(PickAText);

void PickAText::OnEnable() {
    if (onEnable) PickText();
}

void PickAText::PickText() {
    if (const int index = GetRandomIndex(texts); index >= 0) onText.Invoke(texts[index]);
}

void PickAText::ForcedPick() {
    // An object already on show must be hidden first, or Show would not enable it again.
    if (IsActiveInHierarchy()) Hide();
    Show();
}

}  // namespace game
