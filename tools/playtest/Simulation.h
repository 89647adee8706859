#pragma once

#include <deque>

#include "app/App.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/time/WallClock.h"

namespace playtest {

// Something that a script expected did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SimulationOptions {
    // Without a data folder a fresh temporary one is used.
    app::AppOptions app;
    std::uint32_t seed = 1;
    engine::DateTime now{2026, 1, 5, 9, 0, 0, engine::DateTimeKind::Utc};
    double utcOffsetHours = 8;
    // Content problems are logged as errors and the load goes on past them.
    bool keepGoing = false;
    // Saves are written as the played game writes them: synced, and off the game thread.
    bool durableWrites = false;
    // A notch and a home bar, in pixels of the screen, as a phone's would cover it.
    engine::Insets safeInsets;
};

// The real game on a simulated device: fixed frames, a clock of its own, and fingers that are told
// where to go. It outlives the app, so it can quit, kill and start it again. Points are screen pixels.
class Simulation {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Simulation(SimulationOptions options = {});
    ~Simulation();

    // Makes the app without loading a scene.
    void Open();
    // Opens the app if need be and asks for the launch scene.
    void Launch();
    void Quit();
    // Ends the app with no handler run.
    void Kill();
    // Pauses and resumes, this many seconds later.
    void Away(double seconds);
    // Lets time pass with no frames.
    void Skip(double seconds) { clock.Advance(engine::TimeSpan::FromSeconds(seconds)); }

    void Frame();
    void Wait(double seconds);
    // False when the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void PressKey(engine::Key key);
    void Type(std::string_view text);

    void Screenshot(const std::string& file);
    engine::Window& GetWindow();
    void SetVideoAnswer(platform::VideoAnswer answer);
    void SetTrace(bool on) { tracing = on; }

    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    // The error lines since the last call that no Allow covers.
    std::vector<std::string> TakeErrors();
    bool HasErrors() const { return !errors.empty(); }
    // Every log line, sound and platform call so far.
    bool LogHolds(std::string_view text) const;

    bool IsOpen() const { return game != nullptr; }
    app::App& GetApp() { return *game; }
    engine::ManualClock& Clock() { return clock; }
    SimulationOptions& Options() { return options; }
    // Simulated seconds of frames, over all launches.
    double PlayedSeconds() const { return static_cast<double>(frames) / 60; }

    // Runs after every frame.
    std::function<void()> onFrame;

private:
    void Note(engine::Log::Level level, std::string_view line);
    void Trace(std::string_view kind, std::string_view line);

    SimulationOptions options;
    std::optional<engine::TemporaryFolder> temporary;
    engine::ManualClock clock;
    std::deque<std::string> log;
    std::vector<std::string> errors;
    // The audio adapter says this around every ad.
    std::vector<std::string> allowed{"implement method"};
    engine::Log::Capture capture;
    platform::VideoAnswer videoAnswer = platform::VideoAnswer::Reward;
    bool tracing = false;
    std::uint32_t launches = 0;
    std::int64_t frames = 0;
    std::unique_ptr<app::App> game;
    std::unique_ptr<engine::Window> window;
};

}  // namespace playtest
