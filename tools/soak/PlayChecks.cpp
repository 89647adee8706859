#include <malloc.h>

#include <map>
#include <regex>

#include "game/battle/stage/StageScript.h"
#include "game/core/GameController.h"
#include "playtest/Monkey.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"
#include "soak/Checks.h"
#include "soak/Runner.h"
#include "soak/SaveFile.h"
#include "soak/StartingSaves.h"

namespace soak {
namespace {

using namespace game;
using playtest::Simulation;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

// Counts the waves won that had not been won since it began to look, on whichever stage.
class WaveCounter {
public:
    int Look() {
        const Ref<GameController> hub = GameController::gameController;
        if (!hub || !hub->initialized) return won;
        const int wave = hub->stageActive->WaveTotalOneBased();
        int& best = furthest.try_emplace(hub->stageActive->StageName(), wave).first->second;
        if (wave > best) won += wave - std::exchange(best, wave);
        return won;
    }

private:
    std::map<std::string, int> furthest;
    int won = 0;
};

// Without a restart, which would clear many a stuck state.
void ExpectProgress(Simulation& simulation) {
    constexpr int kWaves = 2;
    constexpr int kMinutesUnaided = 5;
    simulation.SetVideoAnswer(platform::VideoAnswer::Reward);
    WaveCounter waves;
    for (int minute = 0; waves.Look() < kWaves && minute < kMinutesUnaided; ++minute)
        playtest::Autoplay(simulation, {kMinute});
    if (waves.Look() >= kWaves) return Tally("went on by autoplay");
    // Towers too weak for the next boss are no fault.
    const bool wentOn = playtest::Rush(
        simulation, [&] { return waves.Look() >= kWaves; }, 10 * kMinute);
    Expect(wentOn, "the game is stuck at:\n" + playtest::Sight::Describe());
    Tally("went on once the creeps were weakened");
}

void ExpectFinite(const std::string& text, std::string_view where) {
    static const std::regex notFinite(R"(\b(NaN|nan|INF|inf|Infinity)|∞)");
    if (std::regex_search(text, notFinite))
        throw playtest::Failure(fmt::format("a number in {} is not finite:\n{}", where, text));
}

void ExpectFiniteSave(const SaveCopy& copy) {
    const SaveFile save(copy.Folder());
    for (const auto& [key, text] : save.entries) ExpectFinite(RecordXml(text).value_or(text), key);
    for (const auto& [key, value] : save.preferences)
        if (const float* number = std::get_if<float>(&value)) Expect(std::isfinite(*number), key + " is not finite");
}

void VisitMap(Simulation& simulation) {
    GameController::gameController->OpenWorldMap();
    Expect(simulation.WaitUntil([] { return Scenes::ActiveName() == "WorldMap"; }, 10), "the map did not open");
    simulation.Wait(2);
    for (int tries = 0; tries < 10 && Scenes::ActiveName() == "WorldMap"; ++tries) {
        simulation.PressKey(Key::Back);
        simulation.Wait(2);
    }
    playtest::AwaitBattle(simulation);
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

void CheckMonkey(int number) {
    constexpr Start kStarts[] = {Start::Fresh,   Start::MidGame,    Start::Tournament, Start::Tutorial,
                                 Start::MidGame, Start::Tournament, Start::Fresh,      Start::Late};
    const Vec2 kSizes[] = {{540, 960}, {600, 800}, {450, 975}};
    const SaveCopy copy(kStarts[number % std::size(kStarts)]);
    playtest::SimulationOptions options = copy.Options(1000 * number);
    options.app.size = kSizes[number % std::size(kSizes)];
    Simulation simulation(options);
    static const std::string saidAfterCancelledVideo = "Skip Interstitial for Video Before";
    simulation.Allow(saidAfterCancelledVideo);
    simulation.Launch();

    // A little sensible play in between takes the monkey to places it would hardly find alone.
    const int rounds = isShortForm ? 1 : 3;
    for (int round = 0; round < rounds; ++round) {
        if (number % 5 >= 3) playtest::Autoplay(simulation, {kMinute});
        for (int minute = 0; minute < 5; ++minute) {
            playtest::PlayAtRandom(simulation, kMinute);
            if (number % 7 == 0) simulation.GetWindow().Draw();
        }
        Tally("game hours of monkey", 5 * kMinute / kHour);
    }
    ExpectProgress(simulation);
    simulation.Quit();
    playtest::RequireNoErrors(simulation);
    ExpectFiniteSave(copy);
}

void CheckEndlessPlay(int number) {
    const int goal = isShortForm ? 20 : 260;
    const SaveCopy copy(Start::Late);
    Simulation simulation(copy.Options(number));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    for (int reached = playtest::EndlessInvasions(); reached < goal; reached = playtest::EndlessInvasions()) {
        const auto isWon = [&] {
            ExpectFinite(playtest::Sight::Describe(), "view");
            return playtest::EndlessInvasions() > reached;
        };
        const bool won = playtest::Rush(simulation, isWon, kHour);
        Expect(won, fmt::format("stuck after invasion {} at:\n{}", reached, playtest::Sight::Describe()));
        if (reached % 10 == 0) simulation.Away(8 * kHour);
        ExpectFiniteSave(copy);
    }
    Tally("endless invasions", playtest::EndlessInvasions());
    Tally("game hours", simulation.PlayedSeconds() / kHour);
}

void CheckMemory(int number) {
    // Each round has two scene changes. Pools, caches and the simulation's log fill up in the first quarter.
    const int rounds = isShortForm ? 40 : 100;
    const double secondsPerRound = isShortForm ? 2 * kMinute : 24 * kHour / rounds;
    // The short form ends before they are quite full.
    const double megabytesAllowed = isShortForm ? 2 : 1;
    const SaveCopy copy(Start::Late);
    Simulation simulation(copy.Options(number));
    simulation.Launch();
    double settled = 0;
    for (int round = 0; round < rounds; ++round) {
        playtest::Autoplay(simulation, {secondsPerRound});
        playtest::AwaitBattle(simulation);
        VisitMap(simulation);
        fmt::print("{:.2f} ", HeapMegabytes());
        if (round <= rounds / 4) settled = std::max(settled, HeapMegabytes());
    }
    fmt::print("MB\n");
    Tally("scene changes", 2 * rounds);
    Tally("game hours", simulation.PlayedSeconds() / kHour);
    Tally("MB of heap once settled", settled);
    Tally("MB of heap at the end", HeapMegabytes());
    Expect(HeapMegabytes() < settled + megabytesAllowed, "the heap keeps growing");
}

}  // namespace soak
