#include "engine/core/Log.h"

#include <fmt/format.h>
#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Capture* newestCapture = nullptr;

void Write(Level level, std::string_view line) {
    if (newestCapture) return newestCapture->Write(level, line);
    std::FILE* stream = level == Level::Error ? stderr : stdout;
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stream);
}

}  // namespace

void Info(std::string_view line) {
    Write(Level::Info, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void Unhandled(const std::exception& error) {
    Error(fmt::format("Unhandled error: {}", error.what()));
}

Capture::Capture(Sink sink) : sink(std::move(sink)), previous(std::exchange(newestCapture, this)) {}

Capture::~Capture() {
    newestCapture = previous;
}

}  // namespace engine::Log
