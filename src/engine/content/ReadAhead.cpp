#include "engine/content/ReadAhead.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentNode.h"

namespace engine {

// Taken from the back, the files of each folder too.
ReadAhead::ReadAhead()
    : folders{"screens", "stages", "templates", "animations", "cards", "chests", "kit", "settings", "scenes"} {}

void ReadAhead::Work(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (waiting.empty()) {
            if (folders.empty()) return;
            waiting = Engine::Current().GetContent().List(folders.back());
            folders.pop_back();
            continue;
        }
        try {
            Engine::Current().GetContent().File(waiting.back());
        } catch (const ContentError&) {
            // Whoever comes to use the file reports it.
        }
        waiting.pop_back();
    }
}

}  // namespace engine
