#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/render/Bitmap.h"

namespace engine {

// Turns pictures into pixels on worker threads, so that the game thread only uploads them. Without workers the
// jobs wait for the game thread to run them, a few at a time (RunFor), so that no frame takes all of a screen's
// pictures. Jobs must not touch the engine: they get what they need by value.
class Rasteriser {
public:
    struct Picture {
        Bitmap bitmap;
        // Where the bitmap's bottom left lies, for those that need it.
        Vec2 offset{0};
    };
    struct Result {
        std::uint64_t ticket = 0;
        Picture picture;
        // Empty when it worked.
        std::string error;
    };
    // Throws to report a picture that cannot be drawn.
    using Job = std::function<Picture()>;

    explicit Rasteriser(int workers);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;

    // A job that is `urgent` goes ahead of those that are not, after the urgent ones already waiting.
    void Add(std::uint64_t ticket, Job job, bool urgent = false);
    // Takes a picture finished elsewhere in among the finished jobs.
    void Deliver(Result result);
    // The oldest finished job, if any.
    std::optional<Result> TakeFinished();
    // Without workers, runs waiting jobs in the order they came until this much time has gone, and at least one;
    // with `onlyUrgent`, only the urgent ones, and none if none waits.
    void RunFor(std::chrono::microseconds budget, bool onlyUrgent = false);
    // Until every job handed in so far is finished; without workers, runs them all.
    void AwaitAll();
    // Jobs handed in and not yet taken back.
    int Outstanding() const;
    // Whether any job waits to be started.
    bool HasWaiting() const;

private:
    struct Waiting {
        std::uint64_t ticket;
        Job job;
    };

    static Result Run(Waiting& waiting);
    // The first waiting job, taken out of the queue.
    Waiting TakeWaiting();
    void Work();

    mutable std::mutex lock;
    std::condition_variable jobAdded;
    std::condition_variable jobFinished;
    std::deque<Waiting> waiting;
    // How many of the first waiting jobs are urgent.
    std::size_t urgentWaiting = 0;
    std::deque<Result> finished;
    int running = 0;
    bool stopping = false;
    std::vector<std::thread> workers;
};

}  // namespace engine
