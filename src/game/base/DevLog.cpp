/*
 * Builds tagged lines for the engine's log; a message that cannot be formatted is still written,
 * with a note.
 */
#include "game/base/DevLog.h"

namespace game {

void DevLog::Write(engine::Log::Level level, std::string_view message, std::span<const FormatArgument> arguments) {
    std::string line(TAG);
    if (arguments.empty())
        line += message;
    else if (!TryFormatTo(line, message, arguments))
        line.append(message).append(" INVALID PARAMS COUNT!");
    if (level == engine::Log::Level::Error)
        engine::Log::Error(line);
    else
        engine::Log::Info(line);
}

// Without arguments, braces in the error's text are not read as placeholders.
void DevLog::LogException(const std::exception& error) {
    LogError(nullptr, error.what());
}

}  // namespace game
