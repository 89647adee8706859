/*
 * Runs the app by moving a manual clock and asking for one frame at a time; waits, taps, drags and
 * keys all pass their time through Frame. Open or Launch has to come first, since frames and input
 * go straight to the app. Log lines, sounds and platform calls meet in Trace, while Note also
 * gathers errors until TakeErrors empties them. Clock, log, frame count and data folder belong to
 * the simulation and so carry over from one launch to the next.
 */
#include "playtest/Simulation.h"

#include "engine/audio/Audio.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/InputState.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kDragSteps = 8;
// Hours of play must not fill the memory.
constexpr std::size_t kLogLinesKept = 20'000;

InputState& Fingers() {
    return Engine::Current().GetInput();
}

}  // namespace

Simulation::Simulation(SimulationOptions given)
    : options(std::move(given)),
      clock(options.now, TimeSpan::FromHours(options.utcOffsetHours)),
      capture([this](Log::Level level, std::string_view line) { Note(level, line); }) {
    // The path is stored in the options, so every launch finds the saves of the one before.
    if (options.app.dataFolder.empty()) options.app.dataFolder = temporary.emplace().Path();
}

Simulation::~Simulation() = default;

void Simulation::Open() {
    if (game) return;
    // Each launch gets its own repeatable seed: from seed 1 they are 1, 7920 and 15839.
    game = std::make_unique<app::App>(
        options.app, app::App::Surroundings{clock, options.seed + 7919 * launches++, true, options.durableWrites});
    // Kill destroys the app with these settings and hooks, so each Open has to set them again.
    game->GetEngine().safeInsets = options.safeInsets;
    game->GetServices().SetVideoAnswer(videoAnswer);
    game->GetServices().SetTrace([this](std::string_view line) { Trace("platform", line); });
    game->GetEngine().GetAudio().onPlayed = [this](std::string_view name, float) { Trace("sound", name); };
    if (options.keepGoing)
        game->GetEngine().GetContent().onProblem = [](const ContentError& error) { Log::Error(error.what()); };
}

void Simulation::Launch() {
    Open();
    game->Start();
    Frame();
}

void Simulation::Quit() {
    if (game) game->Quit();
    Kill();
}

void Simulation::Kill() {
    // The window goes before the app, the same order in which the members are destroyed.
    window.reset();
    game.reset();
}

void Simulation::Away(double seconds) {
    game->GetEngine().SetPaused(true);
    Skip(seconds);
    game->GetEngine().SetPaused(false);
    Frame();
}

void Simulation::Frame() {
    // Whole ticks that add up to exact seconds.
    const auto ticksAt = [](std::int64_t frame) { return frame * TimeSpan::kTicksPerSecond / 60; };
    // The difference of two rounded totals keeps rounding from piling up. With 100 ticks to a
    // second, the first three frames would take 1, 2 and 2.
    clock.Advance(TimeSpan::FromTicks(ticksAt(frames + 1) - ticksAt(frames)));
    ++frames;
    game->Frame(kFrameSeconds);
    if (onFrame) onFrame();
}

void Simulation::Wait(double seconds) {
    // Rounds to whole frames: 0.45 seconds is 27 frames, and 0.005 is none.
    for (auto left = std::llround(seconds * 60); left > 0; --left) Frame();
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one second
    // allows 60 frames and 61 tests, and zero seconds still tests once.
    for (auto left = std::llround(seconds * 60); !condition(); --left) {
        if (left <= 0) return false;
        Frame();
    }
    return true;
}

void Simulation::Tap(Vec2 point) {
    Fingers().TouchDown(0, point);
    Fingers().TouchUp(0, point);
    Wait(3 * kFrameSeconds);
}

void Simulation::Drag(Vec2 from, Vec2 to) {
    Fingers().TouchDown(0, from);
    Wait(2 * kFrameSeconds);
    for (int step = 1; step <= kDragSteps; ++step) {
        // One frame for each eighth of the way, so the game sees a moving finger and not a jump.
        // The whole drag takes 14 frames.
        Fingers().TouchMove(0, Lerp(from, to, static_cast<float>(step) / kDragSteps));
        Frame();
    }
    Wait(2 * kFrameSeconds);
    Fingers().TouchUp(0, to);
    Wait(2 * kFrameSeconds);
}

void Simulation::PressKey(Key key) {
    Fingers().KeyDown(key);
    Fingers().KeyUp(key);
    Wait(2 * kFrameSeconds);
}

void Simulation::Type(std::string_view text) {
    Fingers().Type(text);
    Frame();
}

Window& Simulation::GetWindow() {
    if (!window) window = std::make_unique<Window>(Window::Options{"playtest", Screen::Size(), true});
    return *window;
}

void Simulation::Screenshot(const std::string& file) {
    GetWindow().SaveScreenshot(file);
}

void Simulation::SetVideoAnswer(platform::VideoAnswer answer) {
    // Kept here as well, so that Open can hand it to the next app.
    videoAnswer = answer;
    if (game) game->GetServices().SetVideoAnswer(answer);
}

std::vector<std::string> Simulation::TakeErrors() {
    // Filtering happens on taking, so an Allow also covers lines logged before it. Until then
    // HasErrors counts those too.
    std::erase_if(errors, [this](const std::string& line) {
        return engine::algo::AnyOf(allowed,
                                   [&](const std::string& text) { return line.find(text) != std::string::npos; });
    });
    return std::exchange(errors, {});
}

bool Simulation::LogHolds(std::string_view text) const {
    return engine::algo::AnyOf(log, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Simulation::Note(Log::Level level, std::string_view line) {
    Trace("log", line);
    // A repeated error is kept once until TakeErrors clears the list, after which it can be
    // reported again.
    if (level == Log::Level::Error && engine::algo::Find(errors, line) == errors.end()) errors.emplace_back(line);
}

void Simulation::Trace(std::string_view kind, std::string_view line) {
    if (tracing) fmt::print("{:9.2f} {} {}\n", PlayedSeconds(), kind, line);
    // Reusing the oldest line's memory keeps a long run from allocating.
    std::string kept;
    if (log.size() == kLogLinesKept) {
        kept = std::move(log.front());
        log.pop_front();
    }
    log.push_back(std::move(kept.assign(line)));
}

}  // namespace playtest
