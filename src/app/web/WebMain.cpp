#include <emscripten.h>

#include <chrono>
#include <memory>
#include <random>

#include "app/App.h"
#include "app/web/WebPage.h"
#include "engine/audio/Audio.h"
#include "engine/content/ReadAhead.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/text/Localization.h"
#include "engine/time/WallClock.h"
#include "game/hub/app/SplashScreenFade.h"
#include "platform/Services.h"

// The game in a web page. The browser calls for each frame as the display shows it, so the game never loops on its
// own; the page's events come in through the exported functions below.
namespace {

using Clock = std::chrono::steady_clock;

// The packaged files lie where the page puts them: content at the top, and the font where the build found it.
constexpr const char* kContentFolder = "/content";
constexpr double kReadAheadSeconds = 0.008;
// A frame whose own work took this long already gives the read-ahead nothing: it would only make a long frame longer.
constexpr std::chrono::milliseconds kLongFrame{30};

app::AppOptions Options() {
    app::AppOptions options;
    options.dataFolder = app::WebPage::kDataFolder;
    options.contentFolder = kContentFolder;
    options.splashSeenBefore = app::WebPage::SplashShownSeconds();
    return options;
}

void UseBrowserLanguage() {
    const std::string preferred = app::WebPage::PreferredLanguage();
    for (const auto& language : engine::Localization::Get().Languages())
        if (preferred.starts_with(language.code)) platform::Get().app.systemLanguage = language.name;
}

struct Running {
    Running()
        : game(Options(), {clock, std::random_device()()}),
          window({.title = "Islekeep", .inPage = true}),
          page(game, window) {}

    engine::SystemClock system;
    // The browser's time since the page opened stops while the device sleeps, which a hidden page may well do.
    engine::AwayClock clock{system};
    app::App game;
    engine::Window window;
    app::WebPage page;
    engine::ReadAhead readAhead;
    Clock::time_point previous = Clock::now();
    // The frames shown with every picture in: the page's loading screen stays over the canvas until the first.
    int wholeFrames = 0;
};

std::unique_ptr<Running> running;

// Runs the quit handlers, which write the save, and lets the page say that the game has ended.
void Stop() {
    if (!running) return;
    emscripten_cancel_main_loop();
    running->game.Quit();
    running.reset();
    app::WebPage::ShowClosed();
}

void Frame() {
    engine::Engine& engine = running->game.GetEngine();
    running->window.PumpEvents();
    if (engine.IsQuitRequested()) return Stop();
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - std::exchange(running->previous, now)).count();
    if (engine.IsPaused()) return;
    running->game.Frame(seconds);
    running->window.Draw();
    running->window.Present();
    // A splash still waiting for its logo would show the player a bare screen; once the splash fades, play goes on
    // under it whatever it waits for.
    if (running->window.GetRenderer().IsComplete() || !game::SplashScreenFade::Covers()) {
        if (running->wholeFrames++ == 0) app::WebPage::ShowDrawn();
    }
    if (Clock::now() - now < kLongFrame) running->readAhead.Work(kReadAheadSeconds);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void islekeep_page_shown(int shown) {
    if (!running) return;
    // The time away is known before the game comes back and reads it.
    if (shown != 0)
        running->clock.Return();
    else
        running->clock.Leave();
    running->page.SetShown(shown != 0);
}

EMSCRIPTEN_KEEPALIVE void islekeep_page_turned(int turned) {
    if (running) running->page.SetTurned(turned != 0);
}

EMSCRIPTEN_KEEPALIVE void islekeep_page_covered(float left, float top, float right, float bottom) {
    if (running) running->page.SetCovered({left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE void islekeep_page_closed() {
    Stop();
}

EMSCRIPTEN_KEEPALIVE void islekeep_drawing_lost() {
    if (running) running->page.LoseDrawing();
}

EMSCRIPTEN_KEEPALIVE void islekeep_back() {
    if (running) running->page.PressBack();
}

EMSCRIPTEN_KEEPALIVE void islekeep_saved_to_browser(int outcome, const char* trouble) {
    if (running) running->page.SavedToBrowser(static_cast<app::WebPage::BrowserCopy>(outcome), trouble);
}

// For the browser test: the frame drawn both ways (see WebPage::CompareDrawingWays). The text lives until the next
// call.
EMSCRIPTEN_KEEPALIVE const char* islekeep_compare_drawing() {
    static std::string found;
    found = running ? running->page.CompareDrawingWays() : "{}";
    return found.c_str();
}

// For the browser test. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* islekeep_locate(const char* pathEnd) {
    static std::string found;
    found = running ? running->page.Locate(pathEnd) : "[]";
    return found.c_str();
}

// For the browser test: whatever a tap would press now. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* islekeep_tappables() {
    static std::string found;
    found = running ? running->page.Tappables() : "[]";
    return found.c_str();
}

// For the browser test: how many frames the game has shown whole, or past its splash.
EMSCRIPTEN_KEEPALIVE int islekeep_whole_frames() {
    return running ? running->wholeFrames : 0;
}

EMSCRIPTEN_KEEPALIVE int islekeep_paused() {
    return running && running->game.GetEngine().IsPaused() ? 1 : 0;
}

}  // extern "C"

int main() try {
    running = std::make_unique<Running>();
    UseBrowserLanguage();
    running->game.Start();
    // The few effects that come with the first package are read while the page's loading screen still hides the
    // time it takes: the first of them to be read runs the decoder for the first time, which would otherwise hold
    // up the player's first tap. The other effects are not here before the game plays.
    while (running->game.GetEngine().GetAudio().ReadEffectAhead()) {
    }
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
} catch (const std::exception& error) {
    engine::Log::Error(std::string("Islekeep cannot run: ") + error.what());
    running.reset();
    return 1;
}
