#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The scheduler's record of one started task.
struct TaskSlot {
    // 0 while the slot is free.
    std::uint64_t id = 0;
    Task root;
    // The innermost task of a chain that awaits one another.
    Task::Handle innermost;
    const Component* host = nullptr;
    Wait wait;
    double due = 0;
    std::int64_t sinceFrame = 0;
    bool running = false;
    bool stopped = false;
};

// Steps the tasks and runs the delayed calls. Tasks that fall due together resume in the order in
// which they began to wait.
class Scheduler {
public:
    enum class Moment { AfterUpdate, AfterPhysics, EndOfFrame };

    TaskHandle Start(const Component& host, Task task);
    bool IsAlive(TaskHandle handle) const;
    void Stop(TaskHandle handle);
    void StopAll(const Component& host);
    void Resume(Moment moment);

    void Schedule(float seconds, Action<> call);
    void Cancel(const std::function<bool(const Action<>&)>& matches);
    bool IsScheduled(const Action<>& call) const;
    void RunDueCalls();

private:
    struct DelayedCall {
        double due;
        std::int64_t sinceFrame;
        Action<> call;
    };

    static bool IsDue(const TaskSlot& slot, Moment moment);
    // The slot of a task that has neither finished nor been stopped.
    TaskSlot* Live(TaskHandle handle) const;
    void Run(TaskHandle handle);
    void Free(std::uint32_t index);

    // Apart, as a task's frames point at their slot.
    std::vector<std::unique_ptr<TaskSlot>> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<TaskHandle> waiting;
    std::uint64_t lastId = 0;
    // Sorted by when they are due.
    std::vector<DelayedCall> calls;
};

}  // namespace engine
