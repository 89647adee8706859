#include "app/App.h"

#include "engine/scene/Scenes.h"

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
    setup.fontFile = ISLEKEEP_FONT;
    setup.preferences = &preferences;
    setup.clock = &surroundings.clock;
    setup.seed = surroundings.seed;
    if (options.size != engine::Vec2(0)) setup.screenSize = options.size;
    return setup;
}

}  // namespace

App::App(const AppOptions& options, const Surroundings& surroundings)
    : folder(options.dataFolder.empty() ? engine::DataFolder::DefaultPath("islekeep") : fs::path(options.dataFolder)),
      preferences(folder.Path(), surroundings.simulated ? engine::Durability::Unsynced : engine::Durability::Synced),
      services(folder.Path(), preferences, surroundings.clock, {ISLEKEEP_VERSION, options.developer, options.cohort}),
      engine(SetupFor(options, surroundings, preferences)),
      overlay(services) {
    engine.Provide(services.GetServices());
}

void App::Start() {
    engine::Scenes::Load(engine::Scenes::NameAt(0));
}

void App::Frame(float seconds) {
    if (engine.IsPaused()) return;
    services.Step(seconds);
    overlay.Step();
    if (!services.HoldsFrames()) engine.Step(seconds);
}

}  // namespace app
