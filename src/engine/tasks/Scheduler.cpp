#include "engine/tasks/Scheduler.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round numbers; without this a wait would take a frame too long.
constexpr double kTolerance = 1e-5;

// The clock that a wait of this kind counts on.
double ClockOf(Wait::Kind kind) {
    if (kind == Wait::Kind::RealSeconds) return Time::UnscaledNow();
    if (kind == Wait::Kind::WallSeconds) return Time::WallNow();
    return Time::Now();
}

}  // namespace

TaskHandle Scheduler::Start(const Component& host, Task task) {
    if (!task.handle) return {};
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back(std::make_unique<TaskSlot>());
    }
    TaskHandle handle;
    handle.slot = freeSlots.back();
    handle.id = ++lastId;
    freeSlots.pop_back();

    TaskSlot& slot = *slots[handle.slot];
    slot.id = handle.id;
    slot.host = &host;
    slot.innermost = task.handle;
    task.handle.promise().slot = &slot;
    slot.root = std::move(task);
    Run(handle);
    return IsAlive(handle) ? handle : TaskHandle();
}

bool Scheduler::IsAlive(TaskHandle handle) const {
    return Live(handle) != nullptr;
}

TaskSlot* Scheduler::Live(TaskHandle handle) const {
    if (handle.id == 0 || handle.slot >= slots.size()) return nullptr;
    TaskSlot& slot = *slots[handle.slot];
    return slot.id == handle.id && !slot.stopped ? &slot : nullptr;
}

void Scheduler::Stop(TaskHandle handle) {
    TaskSlot* const live = Live(handle);
    if (!live) return;
    TaskSlot& slot = *live;
    slot.stopped = true;
    if (!slot.running) Free(handle.slot);
}

void Scheduler::StopAll(const Component& host) {
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        TaskSlot& slot = *slots[i];
        if (slot.host != &host) continue;
        slot.stopped = true;
        if (!slot.running) Free(i);
    }
}

void Scheduler::Free(std::uint32_t index) {
    // The frame's locals are destroyed last, when the slot is consistent again.
    const Task finished = std::move(slots[index]->root);
    *slots[index] = {};
    freeSlots.push_back(index);
}

void Scheduler::Run(TaskHandle handle) {
    TaskSlot& slot = *slots[handle.slot];
    slot.running = true;
    slot.innermost.resume();
    // A finished task hands over to the one that awaited it here rather than from its own frame, so a chain of
    // them never deepens the stack.
    while (slot.innermost.done() && slot.innermost.promise().caller) {
        slot.innermost = slot.innermost.promise().caller;
        slot.innermost.resume();
    }
    slot.running = false;

    const bool done = slot.root.handle.done();
    if (done) Log::Guarded([&] { slot.root.await_resume(); });
    if (done || slot.stopped) return Free(handle.slot);

    slot.sinceFrame = Time::FrameCount();
    slot.due = slot.wait.seconds + ClockOf(slot.wait.kind);
    waiting.push_back(handle);
}

bool Scheduler::IsDue(const TaskSlot& slot, Moment moment) {
    const Wait& wait = slot.wait;
    if (wait.kind == Wait::Kind::PhysicsStep) return moment == Moment::AfterPhysics;
    if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    if (moment != Moment::AfterUpdate || slot.sinceFrame == Time::FrameCount()) return false;
    switch (wait.kind) {
        case Wait::Kind::Seconds: return Time::Now() + kTolerance >= slot.due;
        case Wait::Kind::RealSeconds:
        case Wait::Kind::WallSeconds: return ClockOf(wait.kind) + kTolerance >= slot.due;
        case Wait::Kind::Condition: return wait.isMet(wait.context);
        default: return true;
    }
}

void Scheduler::Resume(Moment moment) {
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
        const TaskHandle handle = waiting[i];
        const TaskSlot* const slot = Live(handle);
        if (!slot) continue;
        try {
            if (!IsDue(*slot, moment)) continue;
        } catch (const std::exception& error) {
            Log::Unhandled(error);
            Stop(handle);
        }
        waiting[i] = {};
        if (IsAlive(handle)) Run(handle);
    }
    std::erase_if(waiting, [this](TaskHandle handle) { return !IsAlive(handle); });
}

void Scheduler::Schedule(float seconds, Action<> call) {
    const double due = Time::Now() + (seconds > 0 ? seconds : 0);
    const auto place = algo::UpperBound(calls, due, {}, &DelayedCall::due);
    calls.insert(place, {due, Time::FrameCount(), std::move(call)});
}

void Scheduler::Cancel(const std::function<bool(const Action<>&)>& matches) {
    for (DelayedCall& each : calls)
        if (matches(each.call)) each.call = nullptr;
}

bool Scheduler::IsScheduled(const Action<>& call) const {
    return algo::AnyOf(calls, [&](const DelayedCall& each) { return each.call == call; });
}

void Scheduler::RunDueCalls() {
    for (std::size_t i = 0; i < calls.size() && calls[i].due <= Time::Now() + kTolerance; ++i) {
        if (calls[i].sinceFrame == Time::FrameCount()) continue;
        const Action<> call = std::exchange(calls[i].call, nullptr);
        Log::Guarded(call);
    }
    std::erase_if(calls, [](const DelayedCall& each) { return !each.call; });
}

}  // namespace engine
