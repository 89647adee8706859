/*
 * Plays the game to make a chain of saves, each going on from an earlier one, and hands out copies
 * of them. The order in MakeStartingSaves matters, because Make reads the save it starts from out
 * of savesFolder. A SaveCopy gives a run its own folder and the clock time stored with the save,
 * so the kept save is not played on itself. The corpus is filled last, from two of the finished
 * saves.
 */
#include "soak/StartingSaves.h"

#include "game/hub/EveryHubPart.h"
#include "game/hub/GameController.h"
#include "game/hub/HubControls.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"
#include "soak/Runner.h"
#include "soak/SaveFile.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace game;
using playtest::Simulation;

constexpr double kHour = 3600;
constexpr const char* kTimeFile = "saved-at";

fs::path FolderOf(Start start) {
    return savesFolder / EnumName(start);
}

// Goes on from one starting save, and keeps the outcome as another.
void Make(Start made, Start from, const std::function<void(Simulation&)>& play) {
    // A save that is already there is kept, so a second run makes only those that are absent.
    if (fs::exists(FolderOf(made))) return;
    const SaveCopy copy(from);
    playtest::SimulationOptions options = copy.Options(1);
    // The copy is of another start, so its Options leave the cohort out; later copies of the
    // tournament save set it themselves.
    if (made == Start::Tournament) options.app.cohort = EnumName(CohortType::StageTournament);
    Simulation simulation(options);
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    play(simulation);
    simulation.Quit();
    playtest::RequireNoErrors(simulation);
    // The clock goes on from the earlier save: one stamped 12:00 and played for 5400 seconds
    // becomes 13:30.
    const DateTime now = options.now + TimeSpan::FromSeconds(simulation.PlayedSeconds());
    // Replaces the stamp that came with the copy, and must precede the copying below to be kept
    // with the new save.
    WriteFileAtomically(copy.Folder() / kTimeFile, now.ToXml());
    fs::copy(copy.Folder(), FolderOf(made), fs::copy_options::recursive);
    Tally("game hours", simulation.PlayedSeconds() / kHour);
}

void RushUntil(Simulation& simulation, const std::function<bool()>& goal, double seconds) {
    if (!playtest::Rush(simulation, goal, seconds))
        throw playtest::Failure("play got no further than this:\n" + playtest::Sight::Describe());
}

void JoinTournament(Simulation& simulation) {
    PartsOf(*HubControls::Current()).tournament->StartNewTournament();
    simulation.Wait(1);
    PartsOf(*HubControls::Current()).playerController->SetName("Soak");
    PartsOf(*HubControls::Current()).run.MoveToEventStage();
    simulation.Wait(5);
    RushUntil(
        simulation, [] { return playtest::EndlessInvasions() >= 3; }, kHour);
}

void FillCorpus() {
    const fs::path corpus = savesFolder / "corpus";
    fs::create_directories(corpus);
    for (const Start start : {Start::MidGame, Start::Tournament}) {
        const auto keep = [&](std::string_view name, std::string_view bytes) {
            WriteFileAtomically(corpus / fmt::format("{}-{}", EnumName(start), name), bytes, Durability::Unsynced);
        };
        const SaveFile save(FolderOf(start));
        keep("file", save.Pack());
        keep("zipped", SerializationExtensions::SerializeToByteArray(ValueOf(save.entries), {.compressed = true}));
        // Records go in as decoded XML, other entries as the text they hold.
        for (const auto& [key, text] : save.entries) keep(key, RecordXml(text).value_or(text));
    }
}

}  // namespace

bool HasStartingSaves() {
    return fs::exists(savesFolder / "corpus");
}

void MakeStartingSaves() {
    using enum Start;
    // fs::copy makes only the last folder of its target path, so this one must exist before the
    // first Make.
    fs::create_directories(savesFolder);
    Make(Tutorial, Fresh, [](Simulation& s) { playtest::Autoplay(s, {150}); });
    Make(MidGame, Tutorial, [](Simulation& s) {
        RushUntil(
            s, [] { return playtest::CurrentIsland() >= 3; }, 4 * kHour);
    });
    Make(Tournament, MidGame, JoinTournament);
    Make(Late, MidGame, [](Simulation& s) {
        RushUntil(
            s, [] { return playtest::EndlessInvasions() > 0; }, 24 * kHour);
    });
    FillCorpus();
}

SaveCopy::SaveCopy(Start start) : start(start) {
    // Fresh has no kept save to copy.
    if (start != Start::Fresh) fs::copy(FolderOf(start), Folder(), fs::copy_options::recursive);
}

playtest::SimulationOptions SaveCopy::Options(int seed) const {
    playtest::SimulationOptions options;
    options.app.dataFolder = Folder();
    options.seed = static_cast<std::uint32_t>(seed);
    if (start == Start::Tournament) options.app.cohort = EnumName(CohortType::StageTournament);
    // A fresh start has no time file either, and keeps the default time.
    if (start != Start::Fresh) options.now = DateTime::FromXml(ReadFile(Folder() / kTimeFile).value()).value();
    return options;
}

}  // namespace soak
