#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

// Holds the services' answers back until the next frame boundary, as a real service's would arrive.
class CallbackQueue {
public:
    void Post(std::function<void()> callback) { waiting.push_back(std::move(callback)); }

    // What a callback posts waits for the next delivery.
    void Deliver() {
        for (const auto& callback : std::exchange(waiting, {})) engine::Log::Guarded(callback);
    }

private:
    std::vector<std::function<void()>> waiting;
};

}  // namespace platform
