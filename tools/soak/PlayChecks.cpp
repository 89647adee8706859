/*
 * Plays the game for long stretches and fails a case when the game gets stuck, shows or saves a
 * number that is not finite, or keeps taking more memory. Three of the checks launch a Simulation
 * on a copy of a starting save and drive it by autoplay, random input or rushes. The fourth spawns
 * the game's binary on a screen server of its own and watches it from outside. The case number
 * picks the set-up, so the same number repeats it. What goes wrong leaves a check as an exception,
 * and Tally reports how much was played.
 */
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <map>

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/world/PlayerController.h"
#include "game/world/tournament/TournamentController.h"
#include "playtest/Monkey.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"
#include "soak/Checks.h"
#include "soak/Finite.h"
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
    // The first look at a stage only notes the wave found there, so the counter needs one call
    // before play begins. First seen at wave 12, a stage adds nothing; at 14 it adds 2; after
    // falling back to 10 it adds nothing until it passes 14 again.
    int Look() {
        const Ref<BaseGameController> hub = HubControls::Current();
        // Without a ready hub there is no active stage to ask, so the count stays as it was.
        if (!hub || !PartsOf(*hub).initialized) return won;
        const int wave = PartsOf(*hub).stageActive->WaveTotalOneBased();
        int& best = furthest.try_emplace(PartsOf(*hub).stageActive->StageName(), wave).first->second;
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
    // The first Look, made before any play, sets the starting wave. Play then goes on a minute at
    // a time and stops as soon as two waves are won, after five minutes at the latest.
    for (int minute = 0; waves.Look() < kWaves && minute < kMinutesUnaided; ++minute)
        playtest::Autoplay(simulation, {kMinute});
    if (waves.Look() >= kWaves) return Tally("went on by autoplay");
    // Towers too weak for the next boss are no fault.
    const bool wentOn = playtest::Rush(
        simulation, [&] { return waves.Look() >= kWaves; }, 10 * kMinute);
    Expect(wentOn, "the game is stuck at:\n" + playtest::Sight::Describe());
    Tally("went on once the creeps were weakened");
}

// Needs a running game with a hub, and leaves it in battle again, so that rounds can follow each
// other.
void VisitMap(Simulation& simulation) {
    PartsOf(*HubControls::Current()).run.OpenWorldMap();
    Expect(simulation.WaitUntil([] { return Scenes::ActiveName() == "WorldMap"; }, 10), "the map did not open");
    simulation.Wait(2);
    // Presses Back up to ten times, two seconds apart, and stops once another scene is active, so
    // that no further press lands in the battle.
    for (int tries = 0; tries < 10 && Scenes::ActiveName() == "WorldMap"; ++tries) {
        simulation.PressKey(Key::Back);
        simulation.Wait(2);
    }
    playtest::AwaitBattle(simulation);
}

// The resident memory of a process, as the system counts it.
double ResidentMegabytes(pid_t process) {
    // The system gives the figure in kB after the label, whose six characters are cut off: "VmRSS:
    // 204800 kB" gives 204800 / 1024 = 200. A process without such a line counts as 0.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// Starts a program with the given variables added to this process's own. The first argument must
// be a full path, since posix_spawn does not search PATH. The caller has to end the child and wait
// for it.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> settings = environment;
    // The given variables stand before the inherited ones, so that a lookup which takes the first
    // match finds DISPLAY as set here.
    for (char** each = environ; *each; ++each) settings.emplace_back(*each);
    // Pointers are taken only once all the settings are in place, because a growing vector would
    // move its strings and leave earlier pointers dangling.
    std::vector<char*> envp;
    envp.reserve(settings.size() + 1);
    for (std::string& setting : settings) envp.push_back(setting.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    Expect(posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0,
           "cannot start " + arguments[0]);
    return child;
}

// A screen of its own, so that the game's window is real but shown nowhere. Answers its number.
int StartScreen(pid_t& server) {
    std::array<int, 2> pipe{};
    Expect(::pipe(pipe.data()) == 0, "no pipe");
    server = Spawn(
        {"/usr/bin/Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        {});
    // With the writing end closed here, the server holds the only one left. If it dies before it
    // writes a number, the read below ends instead of waiting for ever.
    close(pipe[1]);
    std::string number;
    for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';) number.push_back(digit);
    close(pipe[0]);
    Expect(!number.empty(), "the screen did not start");
    return std::stoi(number);
}

double HeapMegabytes() {
    // Bytes in use in the arenas plus those in blocks mapped on their own. Memory that was freed
    // but is still held by the allocator does not count, unlike in the resident figure.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

void ExpectFinite(const std::string& text, std::string_view where) {
    // The names that the player and the contestants go by, which may read "NaN".
    std::vector<std::string> names;
    // With no hub there are no names to spare, and the text is searched as it stands.
    if (const Ref<BaseGameController> hub = HubControls::Current()) {
        if (PartsOf(*hub).playerController) names.push_back(PartsOf(*hub).playerController->Username());
        if (PartsOf(*hub).tournament)
            for (const Contestant& contestant : PartsOf(*hub).tournament->Contestants()) {
                names.push_back(contestant.name);
                if (contestant.behaviour) names.push_back(contestant.behaviour->aiName);
            }
    }
    if (const std::optional<std::string> found = NotFiniteInView(text, names))
        throw playtest::Failure(fmt::format("a number in {} is not finite: {}\n{}", where, *found, text));
}

void ExpectFiniteSave(const SaveCopy& copy) {
    const SaveFile save(copy.Folder());
    // An entry that holds a record is searched inside its XML, and any other entry is judged as
    // one plain value.
    for (const auto& [key, text] : save.entries) {
        const std::optional<std::string> xml = RecordXml(text);
        std::optional<std::string> found = xml ? NotFiniteInRecord(*xml) : std::nullopt;
        if (!xml && IsNotFinite(text)) found = text;
        if (found)
            throw playtest::Failure(
                fmt::format("a number in {} is not finite: {}\n{}", key, *found, xml.value_or(text)));
    }
    for (const auto& [key, value] : save.preferences)
        if (const float* number = std::get_if<float>(&value)) Expect(std::isfinite(*number), key + " is not finite");
}

void CheckMonkey(int number) {
    constexpr Start kStarts[] = {Start::Fresh,   Start::MidGame,    Start::Tournament, Start::Tutorial,
                                 Start::MidGame, Start::Tournament, Start::Fresh,      Start::Late};
    const Vec2 kSizes[] = {{540, 960}, {600, 800}, {450, 975}};
    // Starts repeat after eight cases and sizes after three, so 24 cases go through every pairing.
    // Case 10 takes start 10 % 8 = 2, a tournament, and size 10 % 3 = 1, 600 by 800.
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
    // Comes before Quit, because the waves are counted on the hub of the running game.
    ExpectProgress(simulation);
    simulation.Quit();
    playtest::RequireNoErrors(simulation);
    // Reads the file only after the game has quit, so that it includes whatever was saved on the
    // way out.
    ExpectFiniteSave(copy);
}

void CheckEndlessPlay(int number) {
    const int goal = isShortForm ? 20 : 260;
    const SaveCopy copy(Start::Late);
    Simulation simulation(copy.Options(number));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    for (int reached = playtest::EndlessInvasions(); reached < goal; reached = playtest::EndlessInvasions()) {
        // Rush asks this again and again while it plays, so the view is searched for bad numbers
        // throughout the fight and not only at its end.
        const auto isWon = [&] {
            ExpectFinite(playtest::Sight::Describe(), "view");
            return playtest::EndlessInvasions() > reached;
        };
        const bool won = playtest::Rush(simulation, isWon, kHour);
        Expect(won, fmt::format("stuck after invasion {} at:\n{}", reached, playtest::Sight::Describe()));
        // Time away is mixed in after invasions 0, 10, 20 and so on, by the count from before the
        // win.
        if (reached % 10 == 0) simulation.Away(8 * kHour);
        ExpectFiniteSave(copy);
    }
    Tally("endless invasions", playtest::EndlessInvasions());
    Tally("game hours", simulation.PlayedSeconds() / kHour);
}

void CheckMemory(int number) {
    // Each round has two scene changes. Pools, caches and the simulation's log fill up in the first quarter.
    const int rounds = isShortForm ? 40 : 100;
    // The long form spreads a day over its rounds: 24 * 3600 / 100 = 864 seconds each. The short
    // one plays 40 rounds of two minutes, 80 minutes in all.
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
        // Takes the highest figure of the first quarter, rounds 0 to 25 of 100, so that an
        // ordinary rise and fall is not taken for growth. Each figure is read after the visit to
        // the map, at the same point of a round as the final one.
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

namespace soak {

void CheckWindowMemory(int number) {
    // The game as the player starts it, drawing into a real window; nothing in it is simulated.
    const int seconds = isShortForm ? 90 : 1200;
    const double megabytesAllowed = isShortForm ? 12 : 8;
    const SaveCopy copy(number % 2 == 0 ? Start::Late : Start::MidGame);
    pid_t server = 0;
    const int screen = StartScreen(server);
    const pid_t game =
        Spawn({ISLEKEEP_GAME_BINARY, "--data-dir", copy.Folder().string()}, {fmt::format("DISPLAY=:{}", screen)});
    // One sample for each second of real time, so an index is also a time in seconds.
    std::vector<double> samples;
    for (int second = 0; second < seconds; ++second) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        // With WNOHANG, 0 means that the child still runs. Asking before each sample keeps a game
        // that has ended from being measured as 0 MB.
        Expect(waitpid(game, nullptr, WNOHANG) == 0, "the game ended by itself");
        samples.push_back(ResidentMegabytes(game));
    }
    // The game goes before the screen it draws on, and each is waited for, so that neither stays
    // behind as a zombie.
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    // Caches and pools fill up in the first third.
    const auto third = samples.begin() + std::ssize(samples) / 3;
    const double settled = *std::max_element(samples.begin(), third);
    // The mean of the last ten seconds evens out a single high or low sample. It needs at least
    // ten samples; the short form has 90.
    const double end = std::accumulate(samples.end() - 10, samples.end(), 0.0) / 10;
    fmt::print("resident MB each 10 s:");
    for (std::size_t i = 0; i < samples.size(); i += 10) fmt::print(" {:.1f}", samples[i]);
    fmt::print("\n");
    Tally("s in a window", seconds);
    Tally("MB resident once settled", settled);
    Tally("MB resident at the end", end);
    // With 300 MB settled, the long form allows a mean just under 308 at the end.
    Expect(end < settled + megabytesAllowed, "the game's memory keeps growing");
}

}  // namespace soak
