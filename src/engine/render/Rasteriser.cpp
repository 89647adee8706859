/*
 * Runs queued drawing jobs and collects their results for the caller to take. Add puts a job in
 * the waiting queue; a worker, or RunFor and AwaitAll when there are no workers, takes it from the
 * front, runs it and appends the result to the finished queue, which TakeFinished empties. One
 * mutex guards both queues and the counters. Workers let go of it while a job runs, whereas the
 * calls without workers keep it.
 */
#include "engine/render/Rasteriser.h"

namespace engine {

Rasteriser::Rasteriser(int workers) {
    for (int i = 0; i < workers; ++i) this->workers.emplace_back([this] { Work(); });
}

Rasteriser::~Rasteriser() {
    {
        const std::scoped_lock held(lock);
        waiting.clear();
        urgentWaiting = 0;
        // Set under the lock, so that a worker about to sleep cannot miss it. Jobs still waiting
        // are dropped; those already running are finished before the joins return.
        stopping = true;
    }
    jobAdded.notify_all();
    for (std::thread& worker : workers) worker.join();
}

// With two urgent jobs among five waiting, a new urgent one goes in at index 2 and the count
// becomes 3.
void Rasteriser::Add(std::uint64_t ticket, Job job, bool urgent) {
    Waiting added{ticket, std::move(job)};
    {
        const std::scoped_lock held(lock);
        if (urgent)
            waiting.insert(waiting.begin() + static_cast<std::ptrdiff_t>(urgentWaiting++), std::move(added));
        else
            waiting.push_back(std::move(added));
    }
    if (!workers.empty()) jobAdded.notify_one();
}

void Rasteriser::RunFor(std::chrono::microseconds budget, bool onlyUrgent) {
    if (!workers.empty()) return;
    const std::scoped_lock held(lock);
    const auto nothingToRun = [&] { return waiting.empty() || (onlyUrgent && urgentWaiting == 0); };
    // Most frames find nothing waiting, and in a web page each look at the clock is a trip out to the page's script.
    if (nothingToRun()) return;
    const auto start = std::chrono::steady_clock::now();
    // The clock is read after each job, so a long one can overrun the budget. The mutex is held
    // and not recursive: a job that called back into this object would deadlock.
    do {
        if (nothingToRun()) return;
        Waiting next = TakeWaiting();
        finished.push_back(Run(next));
    } while (std::chrono::steady_clock::now() - start < budget);
}

void Rasteriser::Deliver(Result result) {
    const std::scoped_lock held(lock);
    finished.push_back(std::move(result));
}

std::optional<Rasteriser::Result> Rasteriser::TakeFinished() {
    const std::scoped_lock held(lock);
    if (finished.empty()) return std::nullopt;
    Result result = std::move(finished.front());
    finished.pop_front();
    return result;
}

void Rasteriser::AwaitAll() {
    std::unique_lock held(lock);
    if (workers.empty()) {
        while (!waiting.empty()) {
            Waiting next = TakeWaiting();
            finished.push_back(Run(next));
        }
        return;
    }
    // A job being run is in neither queue, so an empty waiting queue alone does not mean the work
    // is done.
    jobFinished.wait(held, [this] { return waiting.empty() && running == 0; });
}

int Rasteriser::Outstanding() const {
    const std::scoped_lock held(lock);
    return static_cast<int>(waiting.size() + finished.size()) + running;
}

bool Rasteriser::HasWaiting() const {
    const std::scoped_lock held(lock);
    return !waiting.empty();
}

// The caller holds the lock and has checked that a job waits. Urgent jobs fill the front, so while
// their count is above zero the one taken is urgent.
Rasteriser::Waiting Rasteriser::TakeWaiting() {
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    if (urgentWaiting > 0) --urgentWaiting;
    return next;
}

// An exception becomes the result's error text, so a failed ticket still comes back through the
// finished queue.
Rasteriser::Result Rasteriser::Run(Waiting& waiting) {
    Result result{waiting.ticket};
    try {
        result.picture = waiting.job();
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    return result;
}

void Rasteriser::Work() {
    std::unique_lock held(lock);
    for (;;) {
        jobAdded.wait(held, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;
        Waiting next = TakeWaiting();
        ++running;
        held.unlock();
        Result result = Run(next);
        // Frees what the job captured before the lock is taken again and the job counts as
        // finished.
        next.job = nullptr;
        held.lock();
        // In one locked stretch with the push, so Outstanding neither loses the job nor counts it
        // twice.
        --running;
        finished.push_back(std::move(result));
        jobFinished.notify_all();
    }
}

}  // namespace engine
