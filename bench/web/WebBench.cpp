#include <SDL.h>
#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "BusiestBattle.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

// The busiest battle in a web page: stepped without drawing as fast as the page goes, then drawn at the display's
// pace for a while, against the page doing nothing but clear and show its canvas, then drawn on once every picture it
// shows is in the atlas, which is what a player sees for minutes. The results go to the page as JSON in
// Module.benchResults, for bench/web/run.sh to read. With the argument `drawn` the battle is only drawn; with `play`
// a new player's game is drawn from its first frame instead (see PlayFrame).
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUndrawnFrames = 6000;
constexpr double kDrawnSeconds = 10;
constexpr int kWarmUpFrames = 120;
// Enough for a 95th percentile that a few slow frames do not decide.
constexpr int kSteadyFrames = 400;

playtest::SimulationOptions Options() {
    playtest::SimulationOptions options;
    options.app.contentFolder = "/content";
    return options;
}

// Counts the frames that the page shows in a stretch of time, after some to warm up.
struct FrameCount {
    int frames = -kWarmUpFrames;
    Clock::time_point start;

    // Of the stretch, once it is over.
    double seconds = 0;

    // True once the stretch is over.
    bool Count() {
        if (++frames == 0) start = Clock::now();
        if (frames <= 0) return false;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return seconds >= kDrawnSeconds;
    }
    double PerSecond() const { return frames / seconds; }
};

// The game thread's time for each drawn frame, in milliseconds.
struct FrameTimes {
    std::vector<double> milliseconds;

    void Add(Clock::time_point start) {
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    double Percentile(double share) const {
        if (milliseconds.empty()) return 0;
        std::vector<double> sorted = milliseconds;
        const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(sorted.size() - 1));
        std::nth_element(sorted.begin(), at, sorted.end());
        return *at;
    }
    double Longest() const {
        return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end());
    }
    // `"nameP50Ms":...,"nameP95Ms":...,"nameLongestMs":...`
    std::string Json(std::string_view name) const {
        return fmt::format(R"("{0}P50Ms":{1:.2f},"{0}P95Ms":{2:.2f},"{0}LongestMs":{3:.2f})", name, Percentile(0.5),
                           Percentile(0.95), Longest());
    }
};

struct Bench {
    playtest::Simulation simulation{Options()};
    std::unique_ptr<engine::Window> window;
    double undrawnSeconds = 0;
    int undrawnFrames = kUndrawnFrames;
    // The page only clearing and showing the canvas, then the battle drawn.
    FrameCount bare;
    FrameCount drawn;
    FrameTimes drawnTimes;
    bool drawing = false;
    // After the drawn stretch, the frames drawn with every picture in: the pictures its first frames still asked
    // for are waited for once, and a frame that asks for a new one after that is counted.
    bool steady = false;
    FrameTimes steadyTimes;
    int steadyIncomplete = 0;
};

std::unique_ptr<Bench> running;

EM_JS(void, Publish, (const char* json), { Module.benchResults = JSON.parse(UTF8ToString(json)); });

void Finish() {
    emscripten_cancel_main_loop();
    const double undrawnFrame = running->undrawnSeconds / running->undrawnFrames;
    // The drawn measure plays one frame undrawn, which the page's coarse clock can see take no time at all, and
    // JSON has no infinity for its ratio.
    const double undrawnTimesRealTime = undrawnFrame > 0 ? playtest::Simulation::kFrameSeconds / undrawnFrame : 0;
    const std::string results = fmt::format(
        R"({{"undrawnFrameMicroseconds":{:.1f},"undrawnTimesRealTime":{:.1f},"drawnFramesPerSecond":{:.1f},)"
        R"("bareFramesPerSecond":{:.1f},{},{},"steadyFrames":{},"steadyIncompleteFrames":{}}})",
        undrawnFrame * 1e6, undrawnTimesRealTime, running->drawn.PerSecond(), running->bare.PerSecond(),
        running->drawnTimes.Json("drawnFrame"), running->steadyTimes.Json("steadyFrame"),
        running->steadyTimes.milliseconds.size(), running->steadyIncomplete);
    engine::Log::Info(results);
    Publish(results.c_str());
}

void PageFrame() {
    engine::Window& window = *running->window;
    window.PumpEvents();
    if (!running->drawing) {
        window.GetRenderer().Clear({0, 0, 0, 255});
        window.Present();
        running->drawing = running->bare.Count();
        return;
    }
    const auto start = Clock::now();
    running->simulation.Frame();
    window.Draw();
    window.Present();
    if (running->steady) {
        running->steadyTimes.Add(start);
        if (!window.GetRenderer().IsComplete()) ++running->steadyIncomplete;
        if (std::ssize(running->steadyTimes.milliseconds) >= kSteadyFrames) Finish();
        return;
    }
    if (running->drawn.frames >= 0) running->drawnTimes.Add(start);
    if (running->drawn.Count()) {
        // Outside the measured frames.
        window.DrawWhole();
        running->steady = true;
    }
}

// A new player's game, drawn from its first page frame: the start, ten seconds from the first frame of play on (the
// first one that shows the buy button), then, after the battle has been played on undrawn to its first boss chest,
// the first second of the chest's screen. Pictures are rasterised in the frames that draw them, so each first frame
// of a screen is the one to watch.
struct Play {
    enum class Stage { Starting, Playing, ToTheChest, Chest };

    playtest::Simulation simulation{Options()};
    std::unique_ptr<engine::Window> window;
    Stage stage = Stage::Starting;
    bool launched = false;
    double startMilliseconds = 0;
    // On the page's clock, where the page's own long tasks can be set against them.
    double playStartPageMilliseconds = 0;
    double playEndPageMilliseconds = 0;
    double chestStartPageMilliseconds = 0;
    FrameTimes playing;
    FrameTimes chest;
    Clock::time_point stageStart;
};

std::unique_ptr<Play> playing;

void FinishPlay() {
    emscripten_cancel_main_loop();
    const Play& play = *playing;
    const std::string results =
        fmt::format(R"({{"startMs":{:.1f},"playFrames":{},{},"chestFrames":{},"chestFirstFrameMs":{:.2f},{},)"
                    R"("playStartPageMs":{:.1f},"playEndPageMs":{:.1f},"chestStartPageMs":{:.1f}}})",
                    play.startMilliseconds, play.playing.milliseconds.size(), play.playing.Json("playFrame"),
                    play.chest.milliseconds.size(), play.chest.milliseconds.empty() ? 0 : play.chest.milliseconds[0],
                    play.chest.Json("chestFrame"), play.playStartPageMilliseconds, play.playEndPageMilliseconds,
                    play.chestStartPageMilliseconds);
    engine::Log::Info(results);
    Publish(results.c_str());
}

void PlayFrameOrFail();

void PlayFrame() {
    try {
        PlayFrameOrFail();
    } catch (const std::exception& error) {
        emscripten_cancel_main_loop();
        engine::Log::Error(fmt::format("The browser benchmark failed: {}", error.what()));
        std::string message;
        for (const char c : std::string_view(error.what())) message += c == '"' || c == '\\' || c < ' ' ? ' ' : c;
        Publish(fmt::format(R"({{"error":"{}"}})", message).c_str());
    }
}

void PlayFrameOrFail() {
    Play& play = *playing;
    play.window->PumpEvents();
    const auto start = Clock::now();
    if (play.stage == Play::Stage::Starting && !play.launched) {
        play.simulation.Launch();
        play.launched = true;
        play.startMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } else if (play.stage == Play::Stage::ToTheChest) {
        playtest::Script("bench", "autoplay 900 until-wave 16").Run(play.simulation);
        play.stage = Play::Stage::Chest;
        return;
    } else {
        play.simulation.Frame();
    }
    play.window->Draw();
    play.window->Present();
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - play.stageStart).count(); };
    switch (play.stage) {
        case Play::Stage::Starting:
            if (!playtest::Sight::Find("BuySize/Buy")) break;
            play.stage = Play::Stage::Playing;
            play.stageStart = Clock::now();
            play.playStartPageMilliseconds = emscripten_get_now();
            [[fallthrough]];
        case Play::Stage::Playing:
            play.playing.Add(start);
            if (seconds() < kDrawnSeconds) break;
            play.stage = Play::Stage::ToTheChest;
            play.playEndPageMilliseconds = emscripten_get_now();
            break;
        case Play::Stage::ToTheChest: break;
        case Play::Stage::Chest:
            if (play.chest.milliseconds.empty()) {
                if (!playtest::Sight::Find("\"Boss Chest\"")) break;
                play.stageStart = Clock::now();
                play.chestStartPageMilliseconds = emscripten_get_now();
            }
            play.chest.Add(start);
            if (seconds() >= 1) FinishPlay();
            break;
    }
}

void StartPlay() {
    playing = std::make_unique<Play>();
    playing->simulation.Allow("Skip Interstitial for Video Before");
    // The window draws the engine's world, so the game is there before it.
    playing->simulation.Open();
    playing->window = std::make_unique<engine::Window>(engine::Window::Options{.title = "Islekeep", .inPage = true});
    emscripten_set_main_loop(PlayFrame, 0, false);
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    const std::string_view mode = argumentCount > 1 ? arguments[1] : "";
    if (mode == "play") {
        StartPlay();
        return 0;
    }
    running = std::make_unique<Bench>();
    bench::StartBusiestBattle(running->simulation);
    const auto start = Clock::now();
    const int undrawnFrames = mode == "drawn" ? 1 : kUndrawnFrames;
    for (int frame = 0; frame < undrawnFrames; ++frame) running->simulation.Frame();
    running->undrawnSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    running->undrawnFrames = undrawnFrames;
    running->window = std::make_unique<engine::Window>(engine::Window::Options{.title = "Islekeep", .inPage = true});
    emscripten_set_main_loop(PageFrame, 0, false);
    return 0;
} catch (const std::exception& error) {
    engine::Log::Error(fmt::format("The browser benchmark failed: {}", error.what()));
    return 1;
}
