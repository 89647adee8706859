#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/core/HushedLibraries.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kWidestShape = 3.0f / 4;
constexpr float kTallestShape = 9.0f / 21;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kMouseTouch = 0;
constexpr int kIconSide = 128;
#ifdef __EMSCRIPTEN__
// The page draws with WebGL alone. A window made for it from the first is not made again by the renderer, which
// would size the canvas over again, and each resize of a canvas with a drawing context costs the page a new buffer.
constexpr Uint32 kPageWindowFlags = SDL_WINDOW_OPENGL;
// Nothing is drawn with a depth test. Without a depth buffer, which SDL asks for unless told, the canvas takes less
// memory, and the browser's clearing of a new frame's buffer is one with the frame's own clear.
void AskForThePageContext() {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}
#else
constexpr Uint32 kPageWindowFlags = 0;
void AskForThePageContext() {}
#endif

template <auto Destroy>
struct Deleter {
    void operator()(auto* handle) const { Destroy(handle); }
};
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;

Vec2 LargestFit() {
    const Vec2 design = Engine::Current().Settings().designSize;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return design / 2.0f;
    const Vec2 fit = Vec2(desktop.w, desktop.h) * kShareOfDesktop / design;
    return design * std::min(fit.x, fit.y);
}

std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Submit;
        case SDLK_BACKSPACE: return Key::Erase;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

bool SaysWhetherShown(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

}  // namespace

struct Window::Handles {
    struct Video {
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video;
    std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>> window;
    std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>> target;
    std::optional<Renderer> renderer;
};

Window::Window(const Options& options) : handles(std::make_unique<Handles>()), inPage(options.inPage) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen,dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Closing the window is the player's own request, which the game may answer; SDL_QUIT is left to the signals.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The events are read until none is left each frame, which needs no marker event pushed at the end of them.
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    const HushedLibraries hush;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!started || blind) throw DisplayError("there is no display to open a window on");

    const glm::ivec2 size = options.size == Vec2(0) ? LargestFit() : options.size;
    AskForThePageContext();
    const Uint32 flags = options.offscreen ? Uint32{SDL_WINDOW_HIDDEN}
                                           : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | kPageWindowFlags;
    handles->window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (handles->window)
        handles->target.reset(
            SDL_CreateRenderer(handles->window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!handles->target) throw DisplayError(fmt::format("the window cannot be opened: {}", SDL_GetError()));
    handles->renderer.emplace(handles->target.get());
    if (!options.offscreen) FitScreen();
}

Window::~Window() = default;

Renderer& Window::GetRenderer() const {
    return *handles->renderer;
}

void Window::SetIcon(Sprite icon) {
    SDL_RWops* const file = icon ? SDL_RWFromFile(icon.Info()->file.c_str(), "rb") : nullptr;
    if (!file) return;
    const Surface picture(IMG_LoadSizedSVG_RW(file, kIconSide, kIconSide));
    SDL_RWclose(file);
    if (picture) SDL_SetWindowIcon(handles->window.get(), picture.get());
}

void Window::FitScreen() {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(handles->target.get(), &size.x, &size.y);
    pixels = glm::max(size, glm::ivec2(2));
    const Vec2 screen =
        glm::floor(Vec2(std::min(pixels.x, pixels.y * kWidestShape), std::min(pixels.y, pixels.x / kTallestShape)));
    Engine::Current().screenSize = screen;
    origin = glm::floor((pixels - screen) / 2.0f);
    // The bars beside the picture take up what they can of the covered strips.
    const Vec2 far = pixels - origin - screen;
    const auto onPicture = [](float share, float side, float bar) {
        return std::max(0.0f, std::round(share * side) - bar);
    };
    Engine::Current().safeInsets = {
        onPicture(covered.left, pixels.x, origin.x), onPicture(covered.top, pixels.y, origin.y),
        onPicture(covered.right, pixels.x, far.x), onPicture(covered.bottom, pixels.y, far.y)};
}

void Window::SetCoveredShares(const Insets& shares) {
    covered = shares;
    FitScreen();
}

Vec2 Window::ToScreen(Vec2 shareOfWindow) const {
    const Vec2 point = shareOfWindow * pixels - origin;
    return {point.x, Screen::Size().y - point.y};
}

Vec2 Window::ShareOfWindow(Vec2 screenPoint) const {
    return (Vec2(screenPoint.x, Screen::Size().y - screenPoint.y) + origin) / pixels;
}

void Window::PumpEvents() {
    Engine& engine = Engine::Current();
    SDL_Event event;
    if (engine.IsPaused() && !inPage && SDL_WaitEvent(&event)) Handle(event);
    while (SDL_PollEvent(&event)) Handle(event);
    FitScreen();
    if (engine.keepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE))
        engine.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (engine.showSystemCursor != (SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE))
        SDL_ShowCursor(engine.showSystemCursor ? SDL_ENABLE : SDL_DISABLE);
}

void Window::Handle(const SDL_Event& event) {
    Engine& engine = Engine::Current();
    // A hidden page gets no frames in which to hear of it, so the page itself pauses and resumes the engine.
    if (inPage && event.type == SDL_WINDOWEVENT && SaysWhetherShown(event.window.event)) return;
    InputState& input = engine.GetInput();
    switch (event.type) {
        case SDL_QUIT: return engine.RequestQuit();
        case SDL_APP_LOWMEMORY: return engine.onLowMemory.Invoke();
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_KEYDOWN:
            if (const auto key = KeyFor(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Erase))
                input.KeyDown(*key);
            return;
        case SDL_KEYUP:
            if (const auto key = KeyFor(event.key.keysym.sym)) input.KeyUp(*key);
            return;
        case SDL_WINDOWEVENT: break;
        default: return HandlePointer(event);
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
        case SDL_WINDOWEVENT_LEAVE: return input.MoveMouse(std::nullopt);
        case SDL_WINDOWEVENT_CLOSE: return engine.RequestClose();
        default: return;
    }
}

void Window::HandlePointer(const SDL_Event& event) {
    InputState& input = Engine::Current().GetInput();
    glm::ivec2 windowSize;
    SDL_GetWindowSize(handles->window.get(), &windowSize.x, &windowSize.y);
    const auto mouseAt = [&](const auto& mouse) { return ToScreen(Vec2(mouse.x, mouse.y) / Vec2(windowSize)); };
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0xffff) + 1; };
    const auto fingerAt = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.MoveMouse(mouseAt(event.motion));
            if (event.motion.state & SDL_BUTTON_LMASK) input.TouchMove(kMouseTouch, mouseAt(event.motion));
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.TouchDown(kMouseTouch, mouseAt(event.button));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.TouchUp(kMouseTouch, mouseAt(event.button));
            return;
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return input.TouchDown(finger(), fingerAt());
        case SDL_FINGERMOTION: return input.TouchMove(finger(), fingerAt());
        case SDL_FINGERUP: return input.TouchUp(finger(), fingerAt());
        default: return;
    }
}

void Window::Draw() {
    constexpr SDL_Color kBars{0x11, 0x16, 0x2b, 0xff};
    handles->renderer->Draw(origin, kBars);
}

void Window::Present() {
    SDL_RenderPresent(handles->target.get());
}

void Window::DrawWhole() {
    // Each drawing can only ask for the pictures it finds missing, and a stand-in can change what is asked next.
    constexpr int kMostDrawings = 8;
    Draw();
    for (int drawing = 1; drawing < kMostDrawings && !handles->renderer->IsComplete(); ++drawing) {
        handles->renderer->CompletePictures();
        Draw();
    }
}

void Window::SaveScreenshot(const std::string& file) {
    DrawWhole();
    glm::ivec2 size;
    SDL_GetRendererOutputSize(handles->target.get(), &size.x, &size.y);
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture ||
        SDL_RenderReadPixels(handles->target.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) !=
            0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw DisplayError(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(handles->target.get(), &size.x, &size.y);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 3);
    if (SDL_RenderReadPixels(handles->target.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), size.x * 3) != 0)
        pixels.clear();
    return pixels;
}

Window::DrawingComparison Window::CompareDrawingWays() {
    Renderer& renderer = *handles->renderer;
    DrawingComparison drawn;
    drawn.direct = renderer.DrawsDirectly();
    if (!drawn.direct) return drawn;
    // SDL's renderer first, while its note of the context's state is still true.
    renderer.SetDrawsDirectly(false);
    DrawWhole();
    const std::vector<std::uint8_t> library = ReadPixels();
    renderer.SetDrawsDirectly(true);
    // Two frames are compared: the first, drawn on the state set again after SDL's renderer drew, and the second,
    // drawn on the state that the first set and uploaded, as the game's frames are. A pixel differs where it does in
    // either.
    Draw();
    const std::vector<std::uint8_t> first = ReadPixels();
    Draw();
    const std::vector<std::uint8_t> second = ReadPixels();
    drawn.pixels = second.size() / 3;
    drawn.libraryPixels = library.size() / 3;
    drawn.batches = renderer.DrawCalls();
    const std::size_t size = std::min({library.size(), first.size(), second.size()});
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        int difference = 0;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            for (const std::vector<std::uint8_t>* direct : {&first, &second})
                difference = std::max(difference, std::abs(library[channel] - (*direct)[channel]));
        drawn.differing += difference > 0 ? 1 : 0;
        drawn.largest = std::max(drawn.largest, difference);
    }
    return drawn;
}

bool ShowProblemWindow(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
