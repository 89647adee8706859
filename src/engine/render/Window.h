#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

union SDL_Event;

namespace engine {

class Renderer;

class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the running engine is seen and touched. It keeps the picture between 3:4 and 9:21, with bars
// around it, and turns the desktop's events into input, pause, resume and quit. It must not outlive
// the engine it draws.
class Window {
public:
    struct Options {
        std::string title;
        // As large as fits the desktop when zero.
        Vec2 size{0};
        // Needs no display and shows nothing; for screenshots and benchmarks.
        bool offscreen = false;
        // Inside a web page: a hidden page is the pause, and nothing may block the page's own loop.
        bool inPage = false;
    };

    // Throws DisplayError.
    explicit Window(const Options& options);
    ~Window();

    void SetIcon(Sprite icon);
    // While the engine is paused this sleeps until something happens.
    void PumpEvents();
    void Draw();
    // Draws with every picture in, waiting for those still being rasterised.
    void DrawWhole();
    void Present();
    // Draws the frame into a PNG file; throws DisplayError when that cannot be written.
    void SaveScreenshot(const std::string& file);
    // The frame as it stands, drawn by SDL's renderer and then as the window draws it, directly to the context
    // where it can (in a web page), and how the two pictures differ. Once a window, since SDL's renderer draws
    // only that once.
    struct DrawingComparison {
        bool direct = false;
        std::size_t pixels = 0;
        std::size_t libraryPixels = 0;
        std::size_t differing = 0;
        // Of a channel.
        int largest = 0;
        int batches = 0;
    };
    DrawingComparison CompareDrawingWays();
    Renderer& GetRenderer() const;
    // Where a point of the screen lies in the window, as a share of its width and height from the top left.
    Vec2 ShareOfWindow(Vec2 screenPoint) const;
    // The strips along the window's sides that the device covers, as shares of its width and height (a notch is
    // a share of the height at the top). The part of them that falls on the picture becomes the screen's insets.
    void SetCoveredShares(const Insets& shares);

private:
    struct Handles;

    void Handle(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void FitScreen();
    Vec2 ToScreen(Vec2 shareOfWindow) const;
    // The pixels of the frame drawn last, as RGB rows from the top; empty when they cannot be read.
    std::vector<std::uint8_t> ReadPixels() const;

    std::unique_ptr<Handles> handles;
    bool inPage = false;
    Vec2 pixels{0};
    Vec2 origin{0};
    Insets covered;
};

// Tells the player of a problem in a window of the desktop's own, for when the game cannot show one itself.
// Waits until it is closed. False when no window could be shown.
bool ShowProblemWindow(const std::string& title, const std::string& text);

}  // namespace engine
