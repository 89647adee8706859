#pragma once

#include "app/AppOptions.h"
#include "app/ServiceOverlay.h"
#include "engine/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "platform/local/LocalServices.h"

namespace app {

// One run of Islekeep, with or without a window: the data folder, the platform's services and the
// engine, wired together. Destroying it without Quit is like killing the process.
class App {
public:
    // What differs between real and simulated play.
    struct Surroundings {
        engine::WallClock& clock;
        std::uint32_t seed = 0;
        // Simulated play is silent, and does not wait for the disk.
        bool simulated = false;
        // Writes as the played game does, synced and off the game thread, also when simulated.
        bool durableWrites = false;
    };

    // Throws StorageError or ContentError.
    App(const AppOptions& options, const Surroundings& surroundings);

    // Shows the device's language and asks for the launch scene.
    void Start();
    void Frame(float seconds);
    void Quit() { engine.Quit(); }

    engine::Engine& GetEngine() { return engine; }
    platform::LocalServices& GetServices() { return *services; }

private:
    engine::DataFolder folder;
    engine::Preferences preferences;
    // Made once the preferences have settled on a generation, which takes the engine's content.
    std::optional<platform::LocalServices> services;
    engine::Engine engine;
    std::optional<ServiceOverlay> overlay;
};

}  // namespace app
