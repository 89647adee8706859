#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace CLI {
class App;
}

namespace app {

constexpr int kExitFailure = 1;
// A bad option, script or content file.
constexpr int kExitBadInput = 2;

// The command line that the game and playtest share.
struct AppOptions {
    void AddTo(CLI::App& parser);

    // The user's XDG data folder when empty.
    std::string dataFolder;
    // The installed or the source tree's content when empty.
    std::string contentFolder;
    engine::Vec2 size{0};
    bool developer = false;
    std::string cohort;
    // Seconds that the page had shown its own splash before the game started.
    double splashSeenBefore = 0;
};

// An exit status when the program should end now: after a bad option, --help or --version.
std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv);

}  // namespace app
