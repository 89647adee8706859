#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Random.h"
#include "engine/events/Event.h"

namespace engine {

class Audio;
class ContentLibrary;
class InputState;
class Localization;
class Physics;
class Preferences;
class Scheduler;
class WallClock;
class World;
struct EngineSettings;

// Everything the engine takes from outside, so that a run can be repeated.
struct EngineSetup {
    std::string contentFolder;
    // Without one the engine is silent.
    std::string soundFolder;
    // The effects' files arrive while the game plays, as a web page fetches them.
    bool effectsComeLater = false;
    std::string fontFile;
    // Tried in order for a character that the font lacks, such as an emoji or another script in a typed name.
    // Files that are missing are passed over.
    std::vector<std::string> fallbackFontFiles;
    Preferences* preferences = nullptr;
    WallClock* clock = nullptr;
    std::uint32_t seed = 0;
    Vec2 screenSize{540, 960};
    // Seconds that the player had already seen the launch splash when the engine started: a web page shows one of
    // its own while the game comes.
    double splashSeenBefore = 0;
};

// One running app: its scenes, tasks, clocks, content and input. Only one exists at a time, and the
// free functions of Time, Random, Scenes, Content, Input and Screen speak to it.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;

    static bool Exists() { return current != nullptr; }
    static Engine& Current() { return *current; }

    // Runs one frame of this many seconds. Does nothing while paused.
    void Step(float seconds);
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    void SetFocused(bool value);
    bool HasFocus() const { return focused; }
    // Runs the quit handlers, then the destroy handlers, then writes the preferences and waits for the disk.
    void Quit();
    // Asks whoever runs the frames to quit after this one.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    // The player closes the window: a quit, unless a listener of onCloseRequested holds it to ask them first.
    void RequestClose();
    // Only while onCloseRequested runs.
    void HoldQuit() { quitHeld = true; }

    // Services of the layers above. The caller keeps them alive for as long as the engine.
    template <class T>
    void Provide(T& service) {
        Keep(typeid(T), std::shared_ptr<void>(&service, [](void*) {}));
    }
    template <class T>
    T& Service() const {
        return *static_cast<T*>(Lookup(typeid(T), true));
    }

    // This app's one T, made on first use: the place for what would otherwise be a static variable.
    template <class T>
    T& Local() {
        if (void* found = Lookup(typeid(T), false)) return *static_cast<T*>(found);
        return *static_cast<T*>(Keep(typeid(T), std::make_shared<T>()));
    }

    const EngineSetup& Setup() const { return setup; }
    const EngineSettings& Settings() const { return *settings; }
    Preferences& GetPreferences() const { return *setup.preferences; }
    Audio& GetAudio() const { return *audio; }
    Localization& GetLocalization() const { return *localization; }
    ContentLibrary& GetContent() const { return *content; }
    World& GetWorld() const { return *world; }
    Scheduler& GetScheduler() const { return *scheduler; }
    Physics& GetPhysics() const { return *physics; }
    InputState& GetInput() const { return *input; }
    RandomSource& GetRandom() { return random; }
    // For what is only seen, such as particles, so that looks never change the course of play.
    RandomSource& GetCosmeticRandom() { return cosmeticRandom; }

    struct FrameClock {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        double now = 0;
        double unscaledNow = 0;
        // As the frames took it, a long frame in full where unscaledNow counts it at most kLongestFrame.
        double wallNow = 0;
        double sceneLoadedAt = 0;
        double fixedNow = 0;
        std::int64_t frame = 0;
    };

    FrameClock clock;
    // In pixels, without any side bars.
    Vec2 screenSize;
    // The strips of the screen, in pixels, that a notch, rounded corners or a home bar may cover. Pictures may
    // run under them; canvases keep what the player reads and taps clear of them.
    Insets safeInsets;
    float dpi = 160;
    bool keepScreenAwake = false;
    // The desktop's own mouse pointer; a game that draws its own hides it.
    bool showSystemCursor = true;
    Event<> onLowMemory;
    Event<> onCloseRequested;

private:
    struct Claim {
        explicit Claim(Engine* engine);
        ~Claim();
    };

    void* Lookup(std::type_index id, bool required) const;
    void* Keep(std::type_index id, std::shared_ptr<void> object);
    void RunFixedSteps();

    inline static Engine* current = nullptr;

    Claim claim;
    EngineSetup setup;
    RandomSource random;
    RandomSource cosmeticRandom;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> locals;
    std::unique_ptr<EngineSettings> settings;
    std::unique_ptr<InputState> input;
    std::unique_ptr<Physics> physics;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<World> world;
    std::unique_ptr<ContentLibrary> content;
    std::unique_ptr<Localization> localization;
    std::unique_ptr<Audio> audio;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
    bool quitHeld = false;
};

template <class T>
T& AppLocal() {
    return Engine::Current().Local<T>();
}

namespace Screen {
inline Vec2 Size() {
    return Engine::Current().screenSize;
}
inline int Width() {
    return static_cast<int>(Size().x);
}
inline int Height() {
    return static_cast<int>(Size().y);
}
inline float Dpi() {
    return Engine::Current().dpi;
}
inline const Insets& SafeInsets() {
    return Engine::Current().safeInsets;
}
// The part of the screen clear of the insets.
inline Vec2 SafeSize() {
    const Insets& insets = SafeInsets();
    return Size() - Vec2(insets.left + insets.right, insets.top + insets.bottom);
}
}  // namespace Screen

}  // namespace engine
