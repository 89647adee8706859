#include "app/App.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "game/persistence/SaveLoading.h"
#include "platform/Services.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// An installed game keeps its files in share/islekeep beside bin; a built one uses the fallback.
fs::path Shipped(const char* name, const fs::path& fallback) {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/islekeep" / name;
    return fs::is_directory(installed, ignored) ? installed : programFolder / fallback;
}

engine::EngineSetup SetupFor(const AppOptions& options, const App::Surroundings& surroundings,
                             engine::Preferences& preferences) {
    engine::EngineSetup setup;
    setup.contentFolder =
        options.contentFolder.empty() ? Shipped("content", ISLEKEEP_SOURCE_CONTENT).string() : options.contentFolder;
    if (!surroundings.simulated) setup.soundFolder = Shipped("sounds", "sounds");
#ifdef __EMSCRIPTEN__
    // The page fetches the effects once the game has started, to keep the first download small.
    setup.effectsComeLater = true;
#endif
    setup.fontFile = ISLEKEEP_FONT;
    // Names typed in other scripts, and emoji. Debian's fonts-dejavu-core and fonts-symbola install these.
    setup.fallbackFontFiles = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"};
    setup.preferences = &preferences;
    setup.clock = &surroundings.clock;
    setup.seed = surroundings.seed;
    if (options.size != engine::Vec2(0)) setup.screenSize = options.size;
    setup.splashSeenBefore = options.splashSeenBefore;
    return setup;
}

engine::Preferences::Options WritesFor(const App::Surroundings& surroundings) {
    const bool asPlayed = !surroundings.simulated || surroundings.durableWrites;
#ifdef __EMSCRIPTEN__
    // A page has no second thread to write on.
    constexpr bool kCanWriteInBackground = false;
#else
    constexpr bool kCanWriteInBackground = true;
#endif
    return {asPlayed ? engine::Durability::Synced : engine::Durability::Unsynced, asPlayed && kCanWriteInBackground};
}

}  // namespace

App::App(const AppOptions& options, const Surroundings& surroundings)
    : folder(options.dataFolder.empty() ? engine::DataFolder::DefaultPath("islekeep") : fs::path(options.dataFolder)),
      preferences(folder.Path(), WritesFor(surroundings)),
      engine(SetupFor(options, surroundings, preferences)) {
    game::SaveLoading::Prepare(preferences, ISLEKEEP_VERSION);
    services.emplace(folder.Path(), preferences, surroundings.clock,
                     platform::LocalOptions{ISLEKEEP_VERSION, options.developer, options.cohort});
    overlay.emplace(*services);
    engine.Provide(services->GetServices());
}

void App::Start() {
    // A new player sees the device's language from the first screen on; the hub puts back a language the player
    // chose once it has the save.
    engine::Localization::Get().SetLanguage(platform::Get().app.systemLanguage);
    engine::Scenes::Load(engine::Scenes::NameAt(0));
}

void App::Frame(float seconds) {
    if (engine.IsPaused()) return;
    services->Step(seconds);
    overlay->Step();
    if (!services->HoldsFrames()) engine.Step(seconds);
}

}  // namespace app
