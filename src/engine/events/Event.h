#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/events/Action.h"

namespace engine {

struct OperationInfo;

// A listener wired in content: an operation of a target, with a constant argument or the event's own.
struct Binding {
    Ref<Tracked> target;
    const OperationInfo* operation = nullptr;
    std::shared_ptr<void> constant;

    void Call(const void* const* arguments) const;
};

// The part of an event that content fills in.
class BoundEvent {
public:
    std::vector<Binding> bindings;
};

// Calls its content bindings, then its run-time listeners in the order they were added. A listener
// may add or remove listeners, or fail, without disturbing the others. A copy keeps only the bindings.
template <class... Args>
class Event : public BoundEvent {
public:
    Event() = default;
    Event(const Event& other) : BoundEvent(other) {}
    Event& operator=(const Event& other) {
        bindings = other.bindings;
        return *this;
    }

    void AddListener(Action<Args...> listener) {
        if (depth == 0) std::erase_if(listeners, [](const Action<Args...>& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    void RemoveListener(const Action<Args...>& listener) {
        for (Action<Args...>& each : listeners)
            if (each == listener) each = nullptr;
    }

    // Registers the listener exactly once, however often this is called.
    void AddLazyListener(Action<Args...> listener) {
        RemoveListener(listener);
        AddListener(std::move(listener));
    }

    void AddListener(const auto& owner, auto callee) { AddListener(Action<Args...>(owner, std::move(callee))); }
    void RemoveListener(const auto& owner, auto method) { RemoveListener(Action<Args...>(owner, method)); }
    void AddLazyListener(const auto& owner, auto method) { AddLazyListener(Action<Args...>(owner, method)); }

    // Content bindings stay.
    void RemoveAllListeners() {
        for (Action<Args...>& each : listeners) each = nullptr;
    }

    void Invoke(const Args&... args) {
        const void* const arguments[] = {&args..., nullptr};
        for (const Binding& binding : bindings) binding.Call(arguments);
        ++depth;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            const Action<Args...> listener = listeners[i];
            Log::Guarded([&] { listener(args...); });
        }
        --depth;
    }

private:
    std::vector<Action<Args...>> listeners;
    int depth = 0;
};

}  // namespace engine
