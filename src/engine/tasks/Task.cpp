#include "engine/tasks/Task.h"

#include "engine/Engine.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

// Keeps freed coroutine frames by size, for the next task of about that size.
class FramePool {
public:
    ~FramePool() {
        for (const auto& bin : bins)
            for (void* frame : bin) ::operator delete(frame);
    }

    void* Take(std::size_t size) {
        std::vector<void*>* bin = BinFor(size);
        if (!bin) return ::operator new(size);
        if (bin->empty()) return ::operator new((size / kBinWidth + 1) * kBinWidth);
        void* frame = bin->back();
        bin->pop_back();
        return frame;
    }

    void Give(void* frame, std::size_t size) {
        if (std::vector<void*>* bin = BinFor(size)) return bin->push_back(frame);
        ::operator delete(frame);
    }

private:
    static constexpr std::size_t kBinWidth = 128;
#ifdef __SANITIZE_ADDRESS__
    // Recycling would hide the use of a freed frame from the sanitizer.
    static constexpr std::size_t kBinCount = 0;
#else
    static constexpr std::size_t kBinCount = 16;
#endif

    std::vector<void*>* BinFor(std::size_t size) {
        return size / kBinWidth < bins.size() ? &bins[size / kBinWidth] : nullptr;
    }

    std::array<std::vector<void*>, kBinCount> bins;
};

FramePool framePool;

}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    return framePool.Take(size);
}

void Task::promise_type::operator delete(void* frame, std::size_t size) {
    framePool.Give(frame, size);
}

// Runs the awaited task to its first wait. One that ends before any lets the caller go on at once; otherwise
// the scheduler resumes the caller once it has ended.
bool Task::await_suspend(Handle caller) const {
    Handle awaited = handle;
    awaited.promise().slot = caller.promise().slot;
    awaited.resume();
    if (awaited.done()) return false;
    awaited.promise().caller = caller;
    return true;
}

void Task::await_resume() const {
    if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
}

TaskHandle::operator bool() const {
    return id != 0 && Engine::Current().GetScheduler().IsAlive(*this);
}

void TaskHandle::Stop() const {
    Engine::Current().GetScheduler().Stop(*this);
}

void Awaiter::await_suspend(Task::Handle task) const {
    TaskSlot& slot = *task.promise().slot;
    slot.innermost = task;
    slot.wait = wait;
}

}  // namespace engine
