/*
 * Declares the command-line options on a CLI11 parser and turns the outcome of parsing into an
 * exit status. AddTo binds the options to the fields of its AppOptions, so it has to run before
 * ParseCommandLine, and that object must stay in place until parsing is done. A value that a check
 * or ParseSize rejects ends as a status, not as an exception for the caller.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include "engine/text/NumberText.h"
#include "game/base/CohortType.h"

namespace app {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// A missing cross or a side that does not parse counts as 0, which is below kSmallestSide, so the
// one range check refuses it too: "540" gives 540 and 0.
engine::Vec2 ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    const int width = engine::ParseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : engine::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        throw CLI::ValidationError("--size", "a size such as 540x960 is expected");
    return {width, height};
}

// Empty when the text names a folder. An empty one would quietly be the default folder.
std::string CheckFolder(const std::string& text) {
    return text.empty() ? "a folder is expected" : "";
}

// Empty when the name is right.
std::string CheckCohort(const std::string& name) {
    return engine::ParseEnum<game::CohortType>(name) ? "" : "a cohort such as StageTournament is expected";
}

}  // namespace

void AppOptions::AddTo(CLI::App& parser) {
    parser.set_version_flag("--version", "Islekeep " ISLEKEEP_VERSION);
    parser.add_option("--data-dir", dataFolder, "Where the save is kept")->check(CheckFolder)->type_name("DIR");
    parser.add_option("--content", contentFolder, "Another content folder")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--developer", developer, "Open the debug menu, cohort picker and save snapshots");
    parser.add_option("--cohort", cohort, "Play in this test cohort")->check(CheckCohort)->type_name("NAME");
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, char** argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        // Success derives from ParseError, so it has to be caught first. --help and --version end
        // up here, and exit prints their text and returns 0.
        return parser.exit(done);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help)\n";
        return kExitBadInput;
    }
}

}  // namespace app
