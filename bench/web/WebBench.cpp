#include <SDL.h>
#include <emscripten.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "BusiestBattle.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

// The busiest battle in a web page: stepped without drawing as fast as the page goes, then drawn at the display's
// pace for a while, against the page doing nothing but clear and show its canvas. The results go to the page as JSON in
// Module.benchResults, for bench/web/run.sh to read.
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUndrawnFrames = 6000;
constexpr double kDrawnSeconds = 10;
constexpr int kWarmUpFrames = 120;

playtest::SimulationOptions Options() {
    playtest::SimulationOptions options;
    options.app.contentFolder = "/content";
    return options;
}

// Counts the frames that the page shows in a stretch of time, after some to warm up.
struct FrameCount {
    int frames = -kWarmUpFrames;
    Clock::time_point start;

    // True once the stretch is over.
    bool Count() {
        if (++frames == 0) start = Clock::now();
        return frames > 0 && Seconds() >= kDrawnSeconds;
    }
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }
    double PerSecond() const { return frames / Seconds(); }
};

struct Bench {
    playtest::Simulation simulation{Options()};
    std::unique_ptr<engine::Window> window;
    double undrawnSeconds = 0;
    // The page only clearing and showing the canvas, then the battle drawn.
    FrameCount bare;
    FrameCount drawn;
    bool drawing = false;
};

std::unique_ptr<Bench> running;

EM_JS(void, Publish, (const char* json), { Module.benchResults = JSON.parse(UTF8ToString(json)); });

void Finish() {
    emscripten_cancel_main_loop();
    const double undrawnFrame = running->undrawnSeconds / kUndrawnFrames;
    const std::string results = fmt::format(
        R"({{"undrawnFrameMicroseconds":{:.1f},"undrawnTimesRealTime":{:.1f},"drawnFramesPerSecond":{:.1f},)"
        R"("bareFramesPerSecond":{:.1f}}})",
        undrawnFrame * 1e6, playtest::Simulation::kFrameSeconds / undrawnFrame, running->drawn.PerSecond(),
        running->bare.PerSecond());
    engine::Log::Info(results);
    Publish(results.c_str());
}

void PageFrame() {
    engine::Window& window = *running->window;
    window.PumpEvents();
    if (!running->drawing) {
        SDL_RenderClear(window.GetRenderer().Target());
        window.Present();
        running->drawing = running->bare.Count();
        return;
    }
    running->simulation.Frame();
    window.Draw();
    window.Present();
    if (running->drawn.Count()) Finish();
}

}  // namespace

int main() try {
    running = std::make_unique<Bench>();
    bench::StartBusiestBattle(running->simulation);
    const auto start = Clock::now();
    for (int frame = 0; frame < kUndrawnFrames; ++frame) running->simulation.Frame();
    running->undrawnSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    running->window = std::make_unique<engine::Window>(engine::Window::Options{.title = "Islekeep", .inPage = true});
    emscripten_set_main_loop(PageFrame, 0, false);
    return 0;
} catch (const std::exception& error) {
    engine::Log::Error(fmt::format("The browser benchmark failed: {}", error.what()));
    return 1;
}
