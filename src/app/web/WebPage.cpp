#include "app/web/WebPage.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Text.h"

namespace app {
namespace {

constexpr int kLanguageBytes = 64;
constexpr int kTroubleBytes = 256;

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
});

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

EM_JS(int, CanVibrate, (), { return typeof navigator.vibrate == 'function' ? 1 : 0; });

EM_JS(void, VibrateBriefly, (), { navigator.vibrate(40); });

EM_JS(void, SayClosed, (), {
    Module.islekeepClosed = true;
    Module.islekeepStorage.end();
    var spanish = (navigator.language || "").slice(0, 2) == "es";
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
    engine::Preferences& preferences = game.GetEngine().GetPreferences();
    // A save counts as kept once the browser has it, not when the page's folder does.
    preferences.AwaitLateOutcomes();
    preferences.onWriteFinished = [this](const engine::WriteOutcome& outcome) { CopySaveToBrowser(outcome.succeeded); };
}

WebPage::~WebPage() {
    game.GetEngine().GetPreferences().onWriteFinished = nullptr;
}

void WebPage::SetShown(bool shown) {
    game.GetEngine().SetPaused(!shown);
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

void WebPage::ShowClosed() {
    SayClosed();
}

std::string WebPage::Locate(std::string_view pathEnd) const {
    std::string found;
    const engine::World& world = game.GetEngine().GetWorld();
    for (const engine::Object* root : {&world.SceneRoot(), &world.KeptRoot()})
        VisitShown(*root, [&](const engine::Object& object) {
            if (!object.PathEndsWith(pathEnd)) return;
            const engine::Vec2 share = window.ShareOfWindow(engine::WorldToScreen(object.WorldRect().Center()));
            const engine::Ref<engine::Text> text = object.GetComponent<engine::Text>();
            found += fmt::format("{}{{\"x\":{},\"y\":{},\"text\":\"{}\"}}", found.empty() ? "" : ",", share.x, share.y,
                                 Escaped(text ? text->PlainText() : ""));
        });
    return "[" + found + "]";
}

}  // namespace app
