/*
 * Turns the command line into simulation options, then either loads all the content to check it or
 * plays one script. The exit status tells the outcome: 0 for success, one status for bad input,
 * such as a faulty script or content, and another for a play that failed. Problems are written to
 * standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Memory.h"
#include "engine/text/NumberText.h"
#include "playtest/Script.h"

namespace {

using namespace playtest;

int CheckContent(SimulationOptions options) {
    // With this set, problems are gathered rather than ending the work at the first, so one run
    // can list them together.
    options.keepGoing = true;
    Simulation simulation(std::move(options));
    simulation.Open();
    simulation.GetApp().GetEngine().GetContent().LoadEverything();
    const std::vector<std::string> problems = simulation.TakeErrors();
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? 0 : app::kExitBadInput;
}

int Play(SimulationOptions options, const std::string& file) {
    // Read outside the try below and before the simulation exists, so a fault in the script goes
    // to main's handler with nothing launched.
    const Script script(file, ReadScript(file));
    Simulation simulation(std::move(options));
    try {
        simulation.Launch();
        script.Run(simulation);
        // Quitting comes before the check, so that error lines written while quitting fail the
        // play too.
        simulation.Quit();
        RequireNoErrors(simulation);
        return 0;
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        for (const std::string& line : simulation.TakeErrors()) std::cerr << line << '\n';
        return app::kExitFailure;
    }
}

engine::DateTime ParseNow(const std::string& text) {
    const auto time = engine::DateTime::FromXml(text);
    if (!time) throw CLI::ValidationError("--now", "a time such as 2026-01-05T09:00:00Z is expected");
    return *time;
}

engine::Insets ParseSafeArea(std::string_view text) {
    const auto comma = text.find(',');
    // "141,102" gives 141 and 102. Without a comma, substr takes the whole text as the top and the
    // bottom stays empty, so "141" alone is refused.
    const auto top = engine::ParseInt(text.substr(0, comma));
    const auto bottom = comma == std::string_view::npos ? std::nullopt : engine::ParseInt(text.substr(comma + 1));
    if (!top || !bottom || *top < 0 || *bottom < 0)
        throw CLI::ValidationError("--safe-area", "two heights such as 141,102 are expected");
    return {.top = static_cast<float>(*top), .bottom = static_cast<float>(*bottom)};
}

}  // namespace

int main(int argc, char** argv) try {
    engine::GiveLargeBlocksBack();
    SimulationOptions options;
    std::string file;
    bool checkContent = false;

    CLI::App parser("Plays Islekeep by script, without a window. See docs/playtest.md.");
    options.app.AddTo(parser);
    parser.add_option("--seed", options.seed, "The random seed");
    parser.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseNow(text); }, "When play begins");
    parser.add_option("--utc-offset", options.utcOffsetHours, "The device's time zone, in hours")
        ->check(CLI::Range(-14.0, 14.0));
    parser
        .add_option_function<std::string>(
            "--safe-area", [&](const std::string& text) { options.safeInsets = ParseSafeArea(text); },
            "Keep what is read and tapped clear of a notch and a home bar this many pixels high")
        ->type_name("TOP,BOTTOM");
    parser.add_flag("--keep-going", options.keepGoing,
                    "Play on past content problems and error lines, and list them at the end");
    parser.add_flag("--check-content", checkContent, "Load and check every content file, then exit");
    parser.add_option("SCRIPT", file, "The script; - is standard input");
    // A status here means that the command line has settled how the program exits, and nothing is
    // played.
    if (const auto status = app::ParseCommandLine(parser, argc, argv)) return *status;

    // Stands before the test for a script, since checking content needs none.
    if (checkContent) return CheckContent(options);
    if (file.empty()) throw ScriptError("a script is needed (see --help)");
    return Play(options, file);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // The type of the error decides the status: a script or content error is the input's fault,
    // and whatever else arrives here counts as a failure.
    const bool badInput = dynamic_cast<const ScriptError*>(&error) || dynamic_cast<const engine::ContentError*>(&error);
    return badInput ? app::kExitBadInput : app::kExitFailure;
}
