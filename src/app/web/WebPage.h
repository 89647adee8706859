#pragma once

#include <string>

#include "app/App.h"

namespace engine {
class Object;
class Window;
}  // namespace engine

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
    // A phone held on its side: the page asks for it to be turned upright, and the game waits meanwhile.
    void SetTurned(bool turned);
    // Takes the strips along the page's sides that a notch, rounded corners or a home bar cover, as shares of the
    // page's width and height.
    void SetCovered(const engine::Insets& shares);
    // The browser took the canvas's drawing context away, and the game's pictures with it: the game waits, as it
    // does hidden, until the page starts again from the save.
    void LoseDrawing();
    void PressBack();
    // How the browser took a copy of the save; the numbers are save.js's.
    enum class BrowserCopy { Kept = 0, Full = 1, Cleared = 2, Other = 3 };
    // `trouble` is what the browser said when it did not keep it.
    void SavedToBrowser(BrowserCopy outcome, std::string_view trouble);

    // The browser's first language, as "es-ES" or "en".
    static std::string PreferredLanguage();
    // How long the loading screen has shown the logo, as the game's launch splash does.
    static double SplashShownSeconds();
    // Tells the page that the game has shown a whole frame, so that its loading screen can fade into it.
    static void ShowDrawn();
    // Tells the page that the game has ended, so that it can say so.
    static void ShowClosed();

    // For the browser test: a JSON list of the shown objects whose path ends with `pathEnd` (all of them for an
    // empty one), each with the point of
    // its middle and its rectangle as shares of the canvas from the top left, its text and the height of its
    // letters as a share of the canvas's height.
    std::string Locate(std::string_view pathEnd) const;
    // The same for every object that a tap would press now.
    std::string Tappables() const;
    // For the browser test: the frame as it stands drawn by SDL's renderer and then straight through WebGL, as JSON
    // with the count of pixels, of those that differ and the largest difference of a channel. Once a page.
    std::string CompareDrawingWays();

private:
    void CopySaveToBrowser(bool written);
    void Pause();
    std::string Describe(const engine::Object& object) const;

    App& game;
    engine::Window& window;
    // Why the browser keeps nothing for the page, when it said so at the start.
    std::string refusal;
    bool shown = true;
    bool turned = false;
    bool drawingLost = false;
};

}  // namespace app
