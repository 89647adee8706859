/*
 * Supplies the clocks, the allocation count, the late save and the frame comparison that the
 * benchmarks share. Replacing the global operator new makes the whole program's allocations
 * countable, thread by thread. The frame comparison rests on all the rest: it times a full frame
 * and a bare one in pairs, and takes the bare one's allocations off the full one's.
 */
#include "Measures.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "playtest/Rush.h"

namespace {

// One count for each thread, so that it needs no lock and other threads' allocations stay out of a
// benchmark's figures.
thread_local std::size_t allocations = 0;

// Reading a pixel back makes the driver finish what it was sent.
void Finish(SDL_Renderer* target) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(target, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace

// The library's array and nothrow forms call this one by default and are counted too; the forms
// for over-aligned types are not.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

double SecondsOf(const std::function<void()>& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ThreadSeconds(const std::function<void()>& body) {
    // Time in which the thread sleeps or waits does not count, nor does work that it hands to
    // other threads.
    const auto used = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double before = used();
    body();
    return used() - before;
}

std::size_t Allocations() {
    return allocations;
}

playtest::SimulationOptions LateGame(const std::filesystem::path& dataFolder) {
    constexpr double kDay = 86400;
    static const engine::TemporaryFolder played;
    // Set up once in the process, and after `played`, whose folder it fills. If the play throws,
    // this stays unset and the next call plays again.
    static const engine::DateTime savedAt = [] {
        playtest::SimulationOptions options;
        options.app.dataFolder = played.Path();
        playtest::Simulation simulation(options);
        simulation.Launch();
        if (!playtest::Rush(
                simulation, [] { return playtest::EndlessInvasions() > 0; }, kDay))
            throw playtest::Failure("the last island was not finished");
        simulation.Quit();
        return options.now + engine::TimeSpan::FromSeconds(simulation.PlayedSeconds());
    }();
    // Copies the files directly in the folder and throws if one is already there, so each caller
    // brings a fresh folder.
    std::filesystem::copy(played.Path(), dataFolder);
    playtest::SimulationOptions options;
    options.app.dataFolder = dataFolder;
    // The clock goes on from the moment the played game stopped.
    options.now = savedAt;
    return options;
}

void MeasureDrawnFrames(benchmark::State& state, playtest::Simulation& simulation, const std::function<void()>& step) {
    constexpr int kWarmUpFrames = 240;
    engine::Window& window = simulation.GetWindow();
    const engine::Renderer& renderer = window.GetRenderer();
    double drawing = 0;
    double submitting = 0;
    const auto fullFrame = [&] {
        step();
        drawing += ThreadSeconds([&] { window.Draw(); });
        Finish(renderer.Target());
    };
    const auto bareFrame = [&] {
        submitting += ThreadSeconds([&] {
            SDL_RenderClear(renderer.Target());
            renderer.Submit();
        });
        // Without this the driver could put the work off into the next full frame, which would
        // then be charged for it.
        Finish(renderer.Target());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) fullFrame();
    // The warm-up frames have added to this sum. The bare frame has not run yet, so its sum is
    // still zero.
    drawing = 0;

    double full = 0;
    double bare = 0;
    double ownAllocations = 0;
    int drawCalls = 0;
    double drawnAsBefore = 0;
    for (auto _ : state) {
        // The graphics driver allocates too, and as much for the bare frame.
        const std::size_t before = Allocations();
        // A reference wrapped in std::function needs no allocation, which would otherwise fall
        // inside the counted stretch.
        const double seconds = SecondsOf(std::cref(fullFrame));
        const std::size_t between = Allocations();
        bare += SecondsOf(std::cref(bareFrame));
        // With 50 allocations in the full frame and 20 in the bare one, 30 are the game's own.
        // Both sides become doubles first, as an unsigned difference could not go below zero.
        ownAllocations += static_cast<double>(between - before) - static_cast<double>(Allocations() - between);
        full += seconds;
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
        drawnAsBefore += renderer.DrawnAsBefore();
        state.SetIterationTime(seconds);
    }
    state.counters["allocations/frame"] = {ownAllocations, benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = drawCalls;
    // The graphics a frame sent as they were drawn in the frame before.
    state.counters["sent again"] = {drawnAsBefore, benchmark::Counter::kAvgIterations};
    state.counters["times bare SDL"] = full / bare;
    // The game thread's own time, which the graphics driver's threads leave out.
    state.counters["us drawing"] = {1e6 * drawing, benchmark::Counter::kAvgIterations};
    state.counters["us bare submit"] = {1e6 * submitting, benchmark::Counter::kAvgIterations};
}

}  // namespace bench
