#pragma once

#include <string>

#include "app/App.h"

namespace engine {
class Window;
}

namespace app {

// The web page that the game runs in, as the phone's app would be: the page's visibility is the app's pause and
// resume, its closing is the quit, and the back gesture, through the page's history, is the back key. It keeps the
// save, which lives in a folder filled from the browser's storage before the game starts, copied back after each
// write, and lends the game the browser's vibration and language.
class WebPage {
public:
    // The folder that the page fills from the browser's storage before the game starts.
    static constexpr const char* kDataFolder = "/save";

    WebPage(App& game, engine::Window& window);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    void SetShown(bool shown);
    void PressBack();
    // How the browser took a copy of the save; the numbers are save.js's.
    enum class BrowserCopy { Kept = 0, Full = 1, Cleared = 2, Other = 3 };
    // `trouble` is what the browser said when it did not keep it.
    void SavedToBrowser(BrowserCopy outcome, std::string_view trouble);

    // The browser's first language, as "es-ES" or "en".
    static std::string PreferredLanguage();
    // Tells the page that the game has ended, so that it can say so.
    static void ShowClosed();

    // For the browser test: a JSON list of the shown objects whose path ends with `pathEnd`, each with the point of
    // its middle as a share of the canvas from the top left, and its text.
    std::string Locate(std::string_view pathEnd) const;

private:
    void CopySaveToBrowser(bool written);

    App& game;
    engine::Window& window;
    // Why the browser keeps nothing for the page, when it said so at the start.
    std::string refusal;
};

}  // namespace app
