#include "engine/core/Log.h"

#include <fmt/format.h>
#include <cstdio>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::Log {
namespace {

Capture* newestCapture = nullptr;

#ifdef __EMSCRIPTEN__
// In a page, the standard streams hand the console a line one character at a time, which costs a slow phone's
// frame milliseconds a line. There the line is taken in one piece, and a plain one reaches the console once the
// frame's task is over; an error line goes at once, after those still waiting, so that the order holds. Elsewhere
// (node) it returns 0 and the streams are used.
// clang-format off
EM_JS(int, WriteToPage, (int isError, const char* text, int length), {
    if (typeof window !== 'object') return 0;
    var line = UTF8ToString(text, length);
    var waiting = Module.waitingLogLines || (Module.waitingLogLines = []);
    var flush = function () {
        Module.waitingLogLines = [];
        waiting.forEach(function (each) { out(each); });
    };
    if (isError) {
        flush();
        err(line);
        return 1;
    }
    if (waiting.length === 0) setTimeout(function () { if (Module.waitingLogLines === waiting) flush(); }, 0);
    waiting.push(line);
    return 1;
});
// clang-format on
#endif

void Write(Level level, std::string_view line) {
    if (newestCapture) return newestCapture->Write(level, line);
#ifdef __EMSCRIPTEN__
    if (WriteToPage(level == Level::Error, line.data(), static_cast<int>(line.size())) != 0) return;
#endif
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
