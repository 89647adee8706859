/*
 * Writes the time left, or "Ended" once it is zero or negative.
 */
#include "game/base/ui/UI_Timer.h"

#include "game/base/values/TimeFormatter.h"

namespace game {

REGISTER(UI_Timer);

void UI_Timer::HandleUpdate(TimeSpan timeLeft) {
    txtTimer->SetText(timeLeft > TimeSpan::Zero() ? TimeFormatter::Format(timeLeft, false) : "Ended");
}

}  // namespace game
