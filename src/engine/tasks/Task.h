#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include "engine/tasks/Coroutine.h"

namespace engine {

class Component;
struct TaskSlot;

// What a suspended task is waiting for.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, WallSeconds, PhysicsStep, EndOfFrame, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*isMet)(const void* context) = nullptr;
    const void* context = nullptr;
};

// A coroutine that the engine steps. It does nothing until Component::StartTask runs it to its first
// wait, or until another task awaits it. Take parameters by value: the caller's are gone after a wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = CoroutineHandle<promise_type>;

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        SuspendAlways initial_suspend() const noexcept { return {}; }
        // The scheduler hands over to the caller, so that the web build needs no tail calls.
        SuspendAlways final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames are recycled, so that starting a task in a steady frame allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        TaskSlot* slot = nullptr;
        // The task that awaits this one, set while this one waits; it goes on when this one ends.
        Handle caller;
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return !handle; }
    bool await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

// Names a started task. It reads as empty once the task has finished or been stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}

    explicit operator bool() const;
    // A task that stops itself goes on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    std::uint32_t slot = 0;
    std::uint64_t id = 0;
};

// Base of the things a task can `co_await`. Each resumes in a later frame or step, never at once.
class Awaiter {
public:
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle task) const;
    void await_resume() const {}

protected:
    explicit Awaiter(Wait wait) : wait(wait) {}

    Wait wait;
};

struct NextFrame : Awaiter {
    NextFrame() : Awaiter({Wait::Kind::Frame}) {}
};

struct Seconds : Awaiter {
    explicit Seconds(double seconds) : Awaiter({Wait::Kind::Seconds, seconds}) {}
};

// Seconds that the time scale does not touch.
struct RealSeconds : Awaiter {
    explicit RealSeconds(double seconds) : Awaiter({Wait::Kind::RealSeconds, seconds}) {}
};

// Seconds as the frames took them, a long frame in full (Time::WallNow), so that a slow device waits no longer.
struct WallSeconds : Awaiter {
    explicit WallSeconds(double seconds) : Awaiter({Wait::Kind::WallSeconds, seconds}) {}
};

// Resumes after the next physics step has delivered its trigger events.
struct PhysicsStep : Awaiter {
    PhysicsStep() : Awaiter({Wait::Kind::PhysicsStep}) {}
};

// Resumes after this frame's late updates and layout.
struct EndOfFrame : Awaiter {
    EndOfFrame() : Awaiter({Wait::Kind::EndOfFrame}) {}
};

// Resumes in the first later frame in which the condition holds. To pass at once when it already
// does, write `while (!condition) co_await NextFrame{};`.
template <class Condition>
class Until : public Awaiter {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "capture by reference: the task's frame outlives the wait");

public:
    explicit Until(Condition condition) : Awaiter({Wait::Kind::Condition}), condition(condition) {}

    void await_suspend(Task::Handle task) {
        wait.context = &condition;
        wait.isMet = [](const void* context) { return static_cast<bool>((*static_cast<const Condition*>(context))()); };
        Awaiter::await_suspend(task);
    }

private:
    Condition condition;
};

}  // namespace engine
