#pragma once

#include "game/Prelude.h"

namespace game {

// A countdown's text, formatted again only when the whole seconds it shows change: a timer read every frame
// changes its text once a second. It reads as FloatToCountdown does.
class CountdownText {
public:
    const std::string& Of(float time, bool canBecomeNegative = false);

private:
    // The sign and the whole seconds of the text.
    std::optional<std::pair<bool, int>> shown;
    std::string text;
};

}  // namespace game
