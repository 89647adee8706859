#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "app/App.h"
#include "engine/content/ReadAhead.h"
#include "engine/core/Memory.h"
#include "engine/render/Window.h"
#include "engine/text/Localization.h"
#include "engine/time/WallClock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the loop from spinning where the display does not pace it.
constexpr std::chrono::microseconds kShortestFrame{8000};
constexpr double kReadAheadSeconds = 0.008;

void RunFrames(app::App& game, engine::Window& window) {
    engine::ReadAhead readAhead;
    Clock::time_point previous = Clock::now();
    while (true) {
        window.PumpEvents();
        if (game.GetEngine().IsQuitRequested()) return;
        if (game.GetEngine().IsPaused()) continue;
        const Clock::time_point now = Clock::now();
        game.Frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        window.Draw();
        window.Present();
        readAhead.Work(kReadAheadSeconds);
        std::this_thread::sleep_until(now + kShortestFrame);
    }
}

// Tells the game the desktop's language, if it is one that the game speaks.
void DetectSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        for (const auto& language : engine::Localization::Get().Languages())
            if (std::string_view(locale).starts_with(language.code)) platform::Get().app.systemLanguage = language.name;
        return;
    }
}

// The window is shown by a process of SDL's own, which a game killed meanwhile would leave on the screen. So it is
// shown from a child in a process group of its own, which takes that group down with it when the game dies.
void ShowProblemWindowWhileAlive(const std::string& title, const std::string& text) {
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child < 0) {
        engine::ShowProblemWindow(title, text);
        return;
    }
    if (child == 0) {
        setpgid(0, 0);
        std::signal(SIGTERM, [](int) { kill(0, SIGKILL); });
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The game may have died before the signal was asked for.
        if (getppid() != game) kill(0, SIGKILL);
        engine::ShowProblemWindow(title, text);
        _exit(0);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Said in both languages: the game has not read which one the player chose.
void ReportUnusableDataFolder(const engine::StorageError& error) {
    engine::Log::Error(std::string("Islekeep cannot run: ") + error.what());
    ShowProblemWindowWhileAlive("Islekeep",
                                fmt::format("Islekeep cannot keep your progress, so it does not start.\n"
                                            "Islekeep no puede guardar tu progreso, así que no se inicia.\n\n{}",
                                            error.what()));
}

// False when the last write of the progress failed, which has been logged.
bool Play(const app::AppOptions& options) {
    engine::SystemClock clock;
    app::App game(options, {clock, std::random_device()()});
    engine::Window window({"Islekeep", options.size});
    window.SetIcon(engine::Sprite::Find("logo/app_icon"));
    DetectSystemLanguage();
    game.Start();
    RunFrames(game, window);
    game.Quit();
    return game.GetEngine().GetPreferences().LastWrite().succeeded;
}

}  // namespace

int main(int argc, char** argv) try {
    engine::GiveLargeBlocksBack();
    app::AppOptions options;
    CLI::App parser("Islekeep: merge towers and hold the islands.");
    options.AddTo(parser);
    if (const auto status = app::ParseCommandLine(parser, argc, argv)) return *status;
    return Play(options) ? 0 : app::kExitFailure;
} catch (const engine::StorageError& error) {
    ReportUnusableDataFolder(error);
    return app::kExitFailure;
} catch (const engine::ContentError& error) {
    engine::Log::Error(error.what());
    return app::kExitBadInput;
} catch (const std::exception& error) {
    engine::Log::Error(std::string("Islekeep cannot run: ") + error.what());
    return app::kExitFailure;
}
