#include "app/web/WebPage.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/Services.h"

namespace app {
namespace {

constexpr int kLanguageBytes = 64;
constexpr int kTroubleBytes = 256;
constexpr std::string_view kTurnUprightTerm = "turnPhoneUpright";
// Where the game keeps the language that the player chose.
constexpr std::string_view SAVE_CurrentLanguage = "currentLanguage";

// The page's events reach the game through the functions that WebMain exports.
EM_JS(void, ListenToThePage, (), {
    document.addEventListener(
        'visibilitychange', function() { _islekeep_page_shown(document.visibilityState == 'visible' ? 1 : 0); });
    window.addEventListener(
        'pagehide', function() { _islekeep_page_closed(); });
    // A page brought back from the browser's history cache would find its game ended, so it starts again.
    window.addEventListener(
        'pageshow', function(event) {
            if (event.persisted) location.reload();
        });
    // One entry of the page's history stands between the player and the page before it, so that the back
    // gesture reaches the game as its back key.
    if (!history.state || !history.state.islekeep) history.pushState({islekeep : true}, "");
    window.addEventListener(
        'popstate', function() {
            if (Module.islekeepClosed) return;
            history.pushState({islekeep : true}, "");
            _islekeep_back();
        });

    // A browser lets sound start only from a gesture it counts, and the start of a touch is not one, nor does a
    // finger bring mouse events here, since the game's touch handlers cancel them. So every gesture that counts
    // wakes the sound until it runs, heard before any handler of the canvas can stop it.
    var wakeSound = function() {
        var audio = Module.SDL2 && Module.SDL2.audioContext;
        if (audio && audio.state == 'suspended') audio.resume().catch(function(){});
    };
    [ 'touchend', 'pointerup', 'click', 'keydown' ].forEach(
        function(type) { window.addEventListener(type, wakeSound, {capture : true, passive : true}); });

    // The strips that a notch or a home bar cover, read as the page's style gives them.
    var probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
                          'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
                          'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
    document.body.appendChild(probe);

    // The notice that asks for a phone on its side to be turned upright.
    var notice = document.createElement('div');
    notice.id = 'turn';
    notice.hidden = true;
    notice.setAttribute('role', 'alert');
    notice.style.cssText =
        'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;align-items:center;' +
        'justify-content:center;gap:1em;background:#11162b;color:#f4efe1;text-align:center;' +
        'font:bold 1.3em/1.4 sans-serif;padding:env(safe-area-inset-top,0px) ' +
        'env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
    notice.innerHTML =
        '<svg viewBox="0 0 120 120" width="120" height="120" aria-hidden="true">' +
        '<rect x="40" y="18" width="40" height="72" rx="8" fill="none" stroke="#ffd35a" stroke-width="6"/>' +
        '<circle cx="60" cy="80" r="4" fill="#ffd35a"/>' +
        '<path d="M20 74a42 42 0 0 1 10-48" fill="none" stroke="#f4efe1" stroke-width="5" stroke-linecap="round"/>' +
        '<path d="M22 22l10 3-4 10" fill="none" stroke="#f4efe1" stroke-width="5" stroke-linecap="round" ' +
        'stroke-linejoin="round"/></svg><p id="turn-text" style="margin:0 2em;max-width:24em"></p>';
    var hideNotice = function(hidden) {
        notice.hidden = hidden;
        notice.style.display = hidden ? 'none' : 'flex';
    };
    hideNotice(true);
    document.body.appendChild(notice);
    Module.islekeepShowTurnNotice = function(text) {
        document.getElementById('turn-text').textContent = text;
        hideNotice(false);
    };
    Module.islekeepHideTurnNotice = function() {
        hideNotice(true);
    };

    // Measures the page whenever it may have changed: its covered strips, and whether it is a phone on its side
    // (a wide page of a touch screen too short for the game; a tablet on its side or a desktop window plays on).
    var measured = "";
    var measure = function() {
        if (Module.islekeepClosed) return;
        var canvas = Module.canvas.getBoundingClientRect();
        var width = Math.max(1, canvas.width);
        var height = Math.max(1, canvas.height);
        var style = getComputedStyle(probe);
        var inset = [
            parseFloat(style.paddingLeft) || 0, parseFloat(style.paddingTop) || 0, parseFloat(style.paddingRight) || 0,
            parseFloat(style.paddingBottom) || 0
        ];
        var touch = matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
        var turned = touch && innerWidth > innerHeight && Math.min(innerWidth, innerHeight) < 540;
        var now = inset.concat([ width, height, turned ]).join();
        if (now == measured) return;
        measured = now;
        _islekeep_page_covered(inset[0] / width, inset[1] / height, inset[2] / width, inset[3] / height);
        _islekeep_page_turned(turned ? 1 : 0);
    };
    window.addEventListener('resize', measure);
    window.addEventListener('orientationchange', measure);
    if (window.visualViewport) visualViewport.addEventListener('resize', measure);
    // Some changes, such as a notch that appears when the phone turns, come without an event.
    setInterval(measure, 500);
    setTimeout(measure, 0);
});

EM_JS(void, ShowTurnNotice, (const char* text), { Module.islekeepShowTurnNotice(UTF8ToString(text)); });

EM_JS(void, HideTurnNotice, (), { Module.islekeepHideTurnNotice(); });

// Copies the data folder to the browser's storage (see save.js); the outcome comes back through
// islekeep_saved_to_browser.
EM_JS(void, StartCopyToBrowser, (), { Module.islekeepStorage.copy(); });

// What kept the browser from filling the data folder at the start, if anything did.
EM_JS(int, StorageTroubleAtStart, (char* buffer, int size), {
    if (!Module.storageTrouble) return 0;
    stringToUTF8(Module.storageTrouble, buffer, size);
    return 1;
});

EM_JS(void, WriteLanguage, (char* buffer, int size), {
    var language = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    stringToUTF8(language, buffer, size);
});

// Module.splashShownAt is the page's time at which its loading screen first showed the logo.
EM_JS(double, SplashShownMilliseconds, (),
      { return Module.splashShownAt ? performance.now() - Module.splashShownAt : 0; });

// The page's notices follow the language that the game shows.
EM_JS(void, TellShownLanguage, (const char* code), { Module.shownLanguage = UTF8ToString(code); });

EM_JS(int, CanVibrate, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });

EM_JS(void, VibrateBriefly, (), { navigator.vibrate(40); });

EM_JS(void, SayDrawn, (), {
    if (Module.gameDrawn) Module.gameDrawn();
});

EM_JS(void, SayClosed, (), {
    Module.islekeepClosed = true;
    Module.islekeepStorage.end();
    var spanish = Module.inSpanish();
    document.getElementById('closed-text').textContent = spanish ? 'Islekeep se ha cerrado.' : 'Islekeep has closed.';
    document.getElementById('again').textContent = spanish ? 'Volver a jugar' : 'Play again';
    document.getElementById('canvas').hidden = true;
    document.getElementById('closed').hidden = false;
    // Leaves the entry that caught the back gesture, so that the next one leaves the page.
    if (history.state && history.state.islekeep) history.back();
});

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += fmt::format("\\{}", c);
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    return out;
}

void VisitShown(const engine::Object& parent, const std::function<void(const engine::Object&)>& each) {
    for (const engine::Object* child : parent.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        each(*child);
        VisitShown(*child, each);
    }
}

}  // namespace

WebPage::WebPage(App& game, engine::Window& window) : game(game), window(window) {
    ListenToThePage();
    game.GetServices().GetDevice().SetVibrator(CanVibrate() ? std::function<void()>(VibrateBriefly) : nullptr);
    std::array<char, kTroubleBytes> trouble{};
    if (StorageTroubleAtStart(trouble.data(), trouble.size())) {
        refusal = trouble.data();
        engine::Log::Error(fmt::format("The browser keeps no save for this page: {}", refusal));
    }
    engine::Localization& localization = engine::Localization::Get();
    TellShownLanguage(localization.LanguageCode().c_str());
    localization.onLanguageChanged.AddListener(
        engine::Action<>::Unowned([] { TellShownLanguage(engine::Localization::Get().LanguageCode().c_str()); }));
    engine::Preferences& preferences = game.GetEngine().GetPreferences();
    // A save counts as kept once the browser has it, not when the page's folder does.
    preferences.AwaitLateOutcomes();
    preferences.onWriteFinished = [this](const engine::WriteOutcome& outcome) { CopySaveToBrowser(outcome.succeeded); };
}

WebPage::~WebPage() {
    game.GetEngine().GetPreferences().onWriteFinished = nullptr;
}

void WebPage::SetShown(bool value) {
    shown = value;
    Pause();
}

void WebPage::SetTurned(bool value) {
    if (std::exchange(turned, value) == value) return;
    if (!turned) {
        HideTurnNotice();
        return Pause();
    }
    // In the language the player chose, or else the one the game starts in.
    const engine::Preferences& preferences = game.GetEngine().GetPreferences();
    const std::string language = preferences.HasKey(SAVE_CurrentLanguage) ? preferences.GetString(SAVE_CurrentLanguage)
                                                                          : platform::Get().app.systemLanguage;
    std::string text = engine::Translate(kTurnUprightTerm);
    for (const auto& each : engine::Localization::Get().Languages())
        if (const auto term = each.terms.find(kTurnUprightTerm); each.name == language && term != each.terms.end())
            text = term->second;
    ShowTurnNotice(text.c_str());
    Pause();
}

void WebPage::LoseDrawing() {
    drawingLost = true;
    Pause();
}

// Hidden, held on its side or without a picture, the game waits, as an app in the background does.
void WebPage::Pause() {
    game.GetEngine().SetPaused(!shown || turned || drawingLost);
}

void WebPage::SetCovered(const engine::Insets& shares) {
    window.SetCoveredShares(shares);
}

void WebPage::PressBack() {
    game.GetEngine().GetInput().KeyDown(engine::Key::Back);
    game.GetEngine().GetInput().KeyUp(engine::Key::Back);
}

void WebPage::CopySaveToBrowser(bool written) {
    if (!written) return;
    // Told as a full disk is: on screen, and tried again, for as long as the page lasts.
    if (!refusal.empty()) return SavedToBrowser(BrowserCopy::Full, refusal);
    StartCopyToBrowser();
}

void WebPage::SavedToBrowser(BrowserCopy outcome, std::string_view trouble) {
    engine::Preferences& preferences = game.GetEngine().GetPreferences();
    if (outcome == BrowserCopy::Kept) return preferences.ReportLateOutcome({});
    // The notice says which: the browser's quota is the page's disk, and a cleared storage is a deleted save.
    const int errorCode = outcome == BrowserCopy::Full ? ENOSPC : outcome == BrowserCopy::Cleared ? ESTALE : EIO;
    preferences.ReportLateOutcome({false, errorCode, fmt::format("the browser did not keep the save: {}", trouble)});
}

std::string WebPage::PreferredLanguage() {
    std::array<char, kLanguageBytes> language{};
    WriteLanguage(language.data(), language.size());
    return language.data();
}

double WebPage::SplashShownSeconds() {
    constexpr double kMillisecondsPerSecond = 1000;
    return SplashShownMilliseconds() / kMillisecondsPerSecond;
}

void WebPage::ShowDrawn() {
    SayDrawn();
}

void WebPage::ShowClosed() {
    SayClosed();
}

std::string WebPage::Describe(const engine::Object& object) const {
    const engine::Rect rect = object.WorldRect();
    const engine::Vec2 share = window.ShareOfWindow(engine::WorldToScreen(rect.Center()));
    // The screen's y runs up and the window's down.
    const engine::Vec2 topLeft = window.ShareOfWindow(engine::WorldToScreen({rect.min.x, rect.max.y}));
    const engine::Vec2 bottomRight = window.ShareOfWindow(engine::WorldToScreen({rect.max.x, rect.min.y}));
    const engine::Ref<engine::Text> text = object.GetComponent<engine::Text>();
    float letters = 0;
    if (text) {
        const engine::Vec2 foot = window.ShareOfWindow(engine::WorldToScreen(object.ToWorld({0, 0})));
        const engine::Vec2 head = window.ShareOfWindow(engine::WorldToScreen(object.ToWorld({0, text->ShownSize()})));
        letters = std::abs(head.y - foot.y);
    }
    // A picture's own opacity, so that the page can tell a logo that still covers the screen from one that fades.
    const engine::Ref<engine::Graphic> graphic = object.GetComponent<engine::Graphic>();
    return fmt::format(
        "{{\"path\":\"{}\",\"x\":{},\"y\":{},\"left\":{},\"top\":{},\"right\":{},\"bottom\":{},\"text\":\"{}\","
        "\"letters\":{},\"alpha\":{}}}",
        Escaped(object.Path()), share.x, share.y, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y,
        Escaped(text ? text->PlainText() : ""), letters, graphic ? graphic->color.a : 1.0f);
}

std::string WebPage::Locate(std::string_view pathEnd) const {
    std::string found;
    const engine::World& world = game.GetEngine().GetWorld();
    for (const engine::Object* root : {&world.SceneRoot(), &world.KeptRoot()})
        VisitShown(*root, [&](const engine::Object& object) {
            if (pathEnd.empty() || object.PathEndsWith(pathEnd)) found += (found.empty() ? "" : ",") + Describe(object);
        });
    return "[" + found + "]";
}

std::string WebPage::Tappables() const {
    std::string found;
    const engine::World& world = game.GetEngine().GetWorld();
    for (const engine::Object* root : {&world.SceneRoot(), &world.KeptRoot()})
        VisitShown(*root, [&](const engine::Object& object) {
            const engine::Ref<engine::Control> control = object.GetComponent<engine::Control>();
            if (!control || !control->IsEnabled() || !control->IsInteractable()) return;
            const engine::Ref<engine::Object> target =
                engine::PointerModule::PressTarget(engine::WorldToScreen(object.WorldRect().Center()));
            if (target.Get() == &object) found += (found.empty() ? "" : ",") + Describe(object);
        });
    return "[" + found + "]";
}

std::string WebPage::CompareDrawingWays() {
    const engine::Window::DrawingComparison drawn = window.CompareDrawingWays();
    return fmt::format(R"({{"direct":{},"pixels":{},"libraryPixels":{},"differing":{},"largest":{},"batches":{}}})",
                       drawn.direct, drawn.pixels, drawn.libraryPixels, drawn.differing, drawn.largest, drawn.batches);
}

}  // namespace app
