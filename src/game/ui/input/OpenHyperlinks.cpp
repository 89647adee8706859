/*
 * Fires onLinkTapped when the tap falls on a link in the object's own Text.
 */
#include "game/ui/input/OpenHyperlinks.h"

namespace game {

REGISTER(OpenHyperlinks);

void OpenHyperlinks::OnPointerClick(const Pointer& pointer) {
    if (GetComponent<Text>()->LinkAt(ScreenToWorld(pointer.position)).empty()) return;
    onLinkTapped.Invoke();
}

}  // namespace game
