/*
 * Passes each presented text on to the listeners of onTextChange.
 */
#include "game/base/ui/SetTextEvent.h"

namespace game {

REGISTER(SetTextEvent);

void SetTextEvent::Present(const std::string& text) {
    onTextChange.Invoke(text);
}

}  // namespace game
