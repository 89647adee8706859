#pragma once

#include <filesystem>
#include <string>

namespace platform {

// What this copy of the game is, and how it was started.
struct AppInfo {
    std::string productName = "Islekeep";
    std::string applicationId = "org.islekeep.game";
    std::string version;
    std::string installMode = "Local";
    std::string installerName = "none";
    // Turns on the debug menu, the cohort picker and save snapshots.
    bool isDeveloperBuild = false;
    // Whether an authoring tool hosts the game.
    bool isEditor = false;
    // The test cohort to force for this run, or empty. The cohort picker may change it.
    std::string cohortOverride;
    // The English name of the language that the player's system is set to.
    std::string systemLanguage = "English";
    std::filesystem::path dataFolder;
};

}  // namespace platform
