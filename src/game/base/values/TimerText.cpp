#include "game/base/values/TimerText.h"

#include "game/base/values/TimeFormatter.h"

namespace game {

const std::string& TimerText::Of(float time, std::string_view format) {
    // The span's parts are all whole divisions of its whole seconds.
    const std::int64_t seconds = TimeSpan::FromSeconds(time < 0 ? 0 : time).Ticks() / TimeSpan::kTicksPerSecond;
    if (shownSeconds != seconds || shownFormat != format) {
        text = TimeFormatter::FloatToTimeFormat(time, format);
        shownSeconds = seconds;
        shownFormat = format;
    }
    return text;
}

}  // namespace game
