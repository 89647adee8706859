/*
 * Runs a table of named checks, where each plan pairs a function that takes a case number with its
 * case counts. Main reads the options, loads the content, makes the starting saves if they are
 * missing, and then goes through the chosen plans in table order. Cases normally go to RunCases,
 * whose failures add up to the exit code; with --case the function is called directly in this
 * process.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "app/AppOptions.h"
#include "engine/content/ContentLibrary.h"
#include "soak/Checks.h"
#include "soak/Runner.h"
#include "soak/SaveFile.h"
#include "soak/StartingSaves.h"

namespace {

using namespace soak;

struct Plan {
    const char* name;
    void (*run)(int);
    // How many cases each form has.
    int longForm;
    int shortForm;
    int processorSeconds;
};

#ifdef ISLEKEEP_SANITIZE
// The sanitized build runs a subset with more processor time: "decode" has 10 long cases at 1200
// seconds here, against 100 at 120 in the plain table.
constexpr Plan kPlans[] = {
    {"disk", CheckDiskTrouble, 4, 4, 600},  {"monkey", CheckMonkey, 40, 16, 3600},
    {"decode", CheckDecoding, 10, 2, 1200}, {"mutate", CheckMutatedPlay, 300, 60, 300},
    {"fields", CheckFields, 4, 4, 600},
};
#else
constexpr Plan kPlans[] = {
    {"disk", CheckDiskTrouble, 4, 4, 60},
    {"kill", CheckKills, 50, 5, 120},
    {"crash", CheckPlayedKills, 167, 8, 600},
    {"decode", CheckDecoding, 100, 10, 120},
    {"mutate", CheckMutatedPlay, 2000, 400, 30},
    {"secrets", CheckSecrets, 1000, 60, 60},
    {"fields", CheckFields, 4, 4, 120},
    {"amounts", CheckAmounts, 40, 20, 120},
    {"clock", CheckClock, 6, 6, 120},
    {"links", CheckPlantedLinks, 96, 24, 120},
    {"records", CheckRecordParsing, 64, 16, 120},
    {"values", CheckBadValues, 48, 24, 120},
    {"endless", CheckEndlessPlay, 1, 1, 3600},
    {"memory", CheckMemory, 1, 1, 3600},
    {"monkey", CheckMonkey, 400, 40, 300},
    {"window", CheckWindowMemory, 2, 1, 2400},
};
#endif

// Files are parsed once per process, and the cases' processes inherit that.
void ParseContent() {
    GetSaveSettings();
    playtest::Simulation simulation;
    simulation.Open();
    simulation.GetApp().GetEngine().GetContent().LoadEverything();
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> only;
    // hardware_concurrency may answer 0 when it cannot tell, so at least one job is kept.
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    int firstCase = 0;
    int cases = 0;
    int here = 0;

    CLI::App parser("Tries to break Islekeep. See docs/soak.md.");
    parser.add_option("--saves", savesFolder, "Where the starting saves are; missing ones are made")->required();
    parser.add_flag("--short", isShortForm, "Run the short form");
    parser.add_option("--jobs", jobs, "How many cases run at once")->check(CLI::PositiveNumber);
    parser.add_option("--first", firstCase, "The number of the first case")->check(CLI::NonNegativeNumber);
    parser.add_option("--cases", cases, "How many cases of each check to run")->check(CLI::PositiveNumber);
    // The option itself is kept, not just its number, because case 0 is valid and could not be
    // told from "not given".
    const auto* runHere = parser.add_option("--case", here, "Run one case in this process, as for a debugger");
    std::vector<std::string> names;
    for (const Plan& plan : kPlans) names.emplace_back(plan.name);
    parser.add_option("CHECK", only, "Run only these")->check(CLI::IsMember(names));
    if (const auto status = app::ParseCommandLine(parser, argc, argv)) return *status;

    // A graphics driver is slow to start and leaks, and is not what is being tried.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // This comes after the renderer's variables are set, since it opens a simulation, and before
    // any case starts, so that the cases find the content parsed.
    ParseContent();
    // The saves are made as a single case of their own, and the run stops here if it fails, as the
    // checks start from them.
    if (!HasStartingSaves() && RunCases({"saves", [](int) { MakeStartingSaves(); }, 1, 7200}, 0, 1) > 0)
        return app::kExitFailure;
    int failures = 0;
    for (const Plan& plan : kPlans) {
        if (!only.empty() && engine::algo::Find(only, plan.name) == only.end()) continue;
        // An explicit --cases beats both forms: "monkey" in the plain table has 400 cases, 40 with
        // --short, and 7 with --cases 7 whether short or not.
        const int count = cases > 0 ? cases : isShortForm ? plan.shortForm : plan.longForm;
        // No failure is counted on this path; an exception from the check reaches the handler
        // below, which gives the failing exit code.
        if (*runHere)
            plan.run(here);
        else
            failures += RunCases({plan.name, plan.run, count, plan.processorSeconds}, firstCase, jobs);
    }
    return failures == 0 ? 0 : app::kExitFailure;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return app::kExitFailure;
}
