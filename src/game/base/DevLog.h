#pragma once

#include "game/Prelude.h"

// The game's log. Every line carries the tag; debug and warning lines are compiled but silent. A message
// is a composite format when it has arguments and plain text otherwise. The context may be null.
namespace game::DevLog {

constexpr std::string_view TAG = "[QV7]: ";

void Write(engine::Log::Level level, std::string_view message, std::span<const FormatArgument> arguments);

template <class... Args>
void LogForced(const void* /*context*/, std::string_view message, const Args&... args) {
    Write(engine::Log::Level::Info, message, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

template <class... Args>
void LogError(const void* /*context*/, std::string_view message, const Args&... args) {
    Write(engine::Log::Level::Error, message, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

void LogException(const std::exception& error);

void Log(const void* /*context*/, std::string_view /*message*/, const auto&... /*args*/) {}
void LogWithTime(const void* /*context*/, std::string_view /*message*/, const auto&... /*args*/) {}
void LogWarning(const void* /*context*/, std::string_view /*message*/, const auto&... /*args*/) {}

}  // namespace game::DevLog
