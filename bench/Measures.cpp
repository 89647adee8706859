#include "Measures.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>

#include "engine/render/Renderer.h"

namespace {

thread_local std::size_t allocations = 0;

double SecondsOf(const auto& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reading a pixel back makes the driver finish what it was sent.
void Finish(SDL_Renderer* target) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(target, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace

#ifndef __SANITIZE_ADDRESS__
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
#endif

namespace bench {

std::size_t Allocations() {
    return allocations;
}

void MeasureDrawnFrames(benchmark::State& state, playtest::Simulation& simulation, const std::function<void()>& step) {
    constexpr int kWarmUpFrames = 240;
    engine::Window& window = simulation.GetWindow();
    const engine::Renderer& renderer = window.GetRenderer();
    const auto fullFrame = [&] {
        step();
        window.Draw();
        Finish(renderer.Target());
    };
    const auto bareFrame = [&] {
        SDL_RenderClear(renderer.Target());
        renderer.Submit();
        Finish(renderer.Target());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) fullFrame();

    double full = 0;
    double bare = 0;
    double ownAllocations = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        // The graphics driver allocates too, and as much for the bare frame.
        const std::size_t before = Allocations();
        const double seconds = SecondsOf(fullFrame);
        const std::size_t between = Allocations();
        bare += SecondsOf(bareFrame);
        ownAllocations += static_cast<double>(between - before) - static_cast<double>(Allocations() - between);
        full += seconds;
        drawCalls = std::max(drawCalls, renderer.DrawCalls());
        state.SetIterationTime(seconds);
    }
    state.counters["allocations/frame"] = {ownAllocations, benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = drawCalls;
    state.counters["times bare SDL"] = full / bare;
}

}  // namespace bench
