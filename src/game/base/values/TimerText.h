#pragma once

#include "game/Prelude.h"

namespace game {

// A timer's text in one of FloatToTimeFormat's formats, made again only when the whole seconds it shows or the
// format change. It reads as FloatToTimeFormat does, with no negative times.
class TimerText {
public:
    const std::string& Of(float time, std::string_view format);

private:
    std::optional<std::int64_t> shownSeconds;
    std::string shownFormat;
    std::string text;
};

}  // namespace game
