#include "engine/content/ReadAhead.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentNode.h"

namespace engine {

ReadAhead::ReadAhead() {
    // Taken from the back.
    for (const char* folder :
         {"screens", "stages", "templates", "animations", "cards", "chests", "kit", "settings", "scenes"}) {
        auto listed = Engine::Current().GetContent().List(folder);
        std::move(listed.begin(), listed.end(), std::back_inserter(waiting));
    }
}

void ReadAhead::Work(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (; !waiting.empty() && Clock::now() < end; waiting.pop_back()) {
        try {
            Engine::Current().GetContent().File(waiting.back());
        } catch (const ContentError&) {
            // Whoever comes to use the file reports it.
        }
    }
}

}  // namespace engine
