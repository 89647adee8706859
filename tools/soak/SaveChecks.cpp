#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/StageState.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "playtest/Monkey.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"
#include "soak/Checks.h"
#include "soak/Decode.h"
#include "soak/Mutator.h"
#include "soak/Runner.h"
#include "soak/SaveFile.h"
#include "soak/StartingSaves.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using namespace game;
using playtest::Simulation;

constexpr Start kSavedStarts[] = {Start::MidGame, Start::Tournament, Start::Late, Start::Tutorial};
constexpr const char* kSerialKey = "SoakSerial";

Start SomeSave(int number) {
    return kSavedStarts[number % std::size(kSavedStarts)];
}

fs::path FileBeingWritten(const SaveCopy& copy) {
    return copy.Folder() / fmt::format("{}.tmp", kSaveFileName);
}

void Launch(Simulation& simulation) {
    simulation.Launch();
    playtest::AwaitBattle(simulation);
}

// Writes the number into a record and into a plain preference, so that a mix of two saves would show.
void SaveSerial(Simulation& simulation, int serial) {
    GameController::gameController->playerController->SetName(std::to_string(serial));
    GameController::preferences().SetInt(kSerialKey, serial);
    GameController::gameController->Save();
    simulation.Frame();
}

int LoadedSerial() {
    const int serial = GameController::preferences().GetInt(kSerialKey);
    const std::string name = GameController::gameController->playerController->Username();
    Expect(serial == 0 || name == std::to_string(serial), fmt::format("save {} is mixed with save {}", serial, name));
    return serial;
}

// Shared between the killer and its victim.
struct SaveCount {
    std::atomic<int> completed;
    std::atomic<bool> isSaving;
};

// Checks what the last kill left, and then saves in every frame until it is killed itself.
[[noreturn]] void PlayUntilKilled(const playtest::SimulationOptions& options, SaveCount& count) try {
    Simulation simulation(options);
    Launch(simulation);
    playtest::RequireNoErrors(simulation);
    int serial = LoadedSerial();
    // A kill may fall between the write's last step and the counting of it.
    Expect(serial == count.completed || serial == count.completed + 1,
           fmt::format("save {} was completed, but save {} was loaded", count.completed.load(), serial));
    count.completed = serial;
    for (count.isSaving = true;; count.completed = serial) SaveSerial(simulation, ++serial);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
}

// What the played game held when one of its writes completed.
struct Written {
    ino_t file = 0;
    std::int64_t at = 0;
    double money = 0;
    std::int64_t moneyExponent = 0;
    double gems = 0;
    std::int64_t gemsExponent = 0;
    std::size_t towers = 0;
    float moneyBoost = 0;
    float speedBoost = 0;
};

// Shared between the killer and the games it kills; each side reads only while the other is dead or waits.
struct PlayLog {
    std::atomic<bool> playing;
    std::atomic<double> played;
    std::atomic<std::int64_t> now;
    std::atomic<float> moneyBoost;
    std::atomic<float> speedBoost;
    std::int64_t resumeAt = 0;
    int count = 0;
    std::array<Written, 64> writes;
};

// Tells one write of a file from another: numbers of files are handed out again once free.
ino_t FileNumber(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return 0;
    return status.st_ino ^ (static_cast<ino_t>(status.st_mtim.tv_nsec) << 24) ^
           (static_cast<ino_t>(status.st_mtim.tv_sec) << 8) ^ (static_cast<ino_t>(status.st_size) << 40);
}

Written WhatIsHeld(ino_t file) {
    const GameController& hub = *GameController::gameController;
    const StageState& stage = hub.stageActive->State();
    const BigValue gems = hub.premium->state->Balance();
    return {file,
            GameController::CurrentTime().Ticks(),
            stage.money.CoreValue(),
            stage.money.CoreExponent(),
            gems.CoreValue(),
            gems.CoreExponent(),
            stage.towers ? stage.towers->size() : 0,
            hub.timerBonusMoney,
            hub.timerBonusTowerSpeed};
}

const Written* FindWrite(const PlayLog& log, ino_t file) {
    for (int i = log.count - 1; i >= std::max(0, log.count - static_cast<int>(log.writes.size())); --i)
        if (log.writes[static_cast<std::size_t>(i) % log.writes.size()].file == file)
            return &log.writes[static_cast<std::size_t>(i) % log.writes.size()];
    return nullptr;
}

// Checks that the game starts from the last completed write and pays nothing for the time it was played, then plays
// on with boosts running until it is killed.
[[noreturn]] void PlayOnUntilKilled(const SaveCopy& copy, int seed, bool boost, bool last, PlayLog& log) try {
    playtest::SimulationOptions options = copy.Options(seed);
    if (log.resumeAt > 0) options.now = DateTime::FromTicks(log.resumeAt, DateTimeKind::Utc);
    const fs::path file = copy.Folder() / kSaveFileName;
    const ino_t started = FileNumber(file);
    Simulation simulation(options);
    simulation.SetVideoAnswer(platform::VideoAnswer::Reward);
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    if (const Written* written = log.resumeAt > 0 ? FindWrite(log, started) : nullptr) {
        const Written now = WhatIsHeld(started);
        Expect(now.gems == written->gems && now.gemsExponent == written->gemsExponent,
               fmt::format("gems {}e{} were written, but {}e{} loaded", written->gems, written->gemsExponent, now.gems,
                           now.gemsExponent));
        Expect(now.towers == written->towers,
               fmt::format("{} towers were written, but {} loaded", written->towers, now.towers));
        Expect(!(BigValue::FromRaw(now.money, now.moneyExponent) <
                 BigValue::FromRaw(written->money, written->moneyExponent)),
               "less money loaded than was written");
    }
    if (log.resumeAt > 0) {
        const BigValue paid = GameController::gameController->offlineEarnings;
        Expect(!(paid > 0), fmt::format("{} was paid for time away that was spent playing", paid.ToString()));
    }
    if (last) _exit(EXIT_SUCCESS);
    if (boost) {
        GameController::gameController->AcceptMoneyBonus();
        simulation.Wait(3);
        GameController::gameController->AcceptTowerSpeedBonus();
    }
    ino_t latest = FileNumber(file);
    const double playedBefore = simulation.PlayedSeconds();
    simulation.onFrame = [&] {
        const GameController* hub = GameController::gameController.Get();
        // What the game complained of is there to read when the case fails.
        for (const std::string& line : simulation.TakeErrors()) fmt::print(stderr, "{}\n", line);
        if (!hub || !hub->initialized || !hub->stageActive || !hub->premium || !hub->premium->state) return;
        log.moneyBoost = hub->timerBonusMoney;
        log.speedBoost = hub->timerBonusTowerSpeed;
        log.now = GameController::CurrentTime().Ticks();
        log.played = simulation.PlayedSeconds() - playedBefore;
        if (const ino_t now = FileNumber(file); now != latest) {
            latest = now;
            log.writes[static_cast<std::size_t>(log.count) % log.writes.size()] = WhatIsHeld(now);
            ++log.count;
        }
    };
    log.playing = true;
    for (;;) playtest::Autoplay(simulation, {.seconds = 60, .lazy = true});
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
}

// Root may write anywhere until it gives up the right to.
void ObeyFileModes() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> rights{};
    syscall(SYS_capget, &header, rights.data());
    rights[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, rights.data());
}

void SetWritable(const fs::path& path, bool writable) {
    fs::permissions(path, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove);
}

void LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Saves fail while the trouble lasts, saying why; what was stored stays, and the first save after it catches up.
void ExpectToWeather(const SaveCopy& copy, std::string_view reason, const std::function<void(bool)>& setTrouble) {
    Simulation simulation(copy.Options(1));
    Launch(simulation);
    SaveSerial(simulation, 1);
    const auto stored = ReadFile(copy.Folder() / kSaveFileName);
    // What the player is shown comes before the reason, which the message names.
    const std::string notice = Translate("saveFailedNotice");
    const std::string told = notice.substr(0, notice.find("[value]"));
    Expect(playtest::Sight::Describe().find(told) == std::string::npos, "a failure is shown before any");
    for (int serial = 2; serial < 5; ++serial) {
        setTrouble(true);
        SaveSerial(simulation, serial);
        if (serial > 2) continue;
        Expect(simulation.WaitUntil([&] { return playtest::Sight::Describe().find(told) != std::string::npos; }, 1),
               "the player was not told on screen within a second that the progress is not saved");
    }
    setTrouble(false);
    const std::string errors = fmt::format("{}", fmt::join(simulation.TakeErrors(), "\n"));
    Expect(errors.find(reason) != std::string::npos, fmt::format("\"{}\" was not reported, but:\n{}", reason, errors));
    Expect(ReadFile(copy.Folder() / kSaveFileName) == stored, "the stored save has changed");

    GameController::gameController->Save();
    simulation.Frame();
    simulation.Kill();
    Launch(simulation);
    Expect(LoadedSerial() == 4, "what was played during the trouble is lost");
    playtest::RequireNoErrors(simulation);
}

void ExpectRefusalOfReadOnlyFolder(const SaveCopy& copy) {
    const auto stored = ReadFile(copy.Folder() / kSaveFileName);
    for (const auto& file : fs::directory_iterator(copy.Folder())) SetWritable(file, false);
    SetWritable(copy.Folder(), false);
    std::string refusal;
    try {
        Simulation(copy.Options(1)).Open();
    } catch (const StorageError& error) {
        refusal = error.what();
    }
    SetWritable(copy.Folder(), true);
    Expect(refusal.find(copy.Folder()) != std::string::npos, "the game did not name the folder it cannot write to");
    Expect(ReadFile(copy.Folder() / kSaveFileName) == stored, "the stored save has changed");
}

}  // namespace

void CheckKills(int number) {
    using Clock = std::chrono::steady_clock;
    constexpr int kKills = 20;
    const SaveCopy copy(SomeSave(number));
    RandomSource random(number);
    auto& count =
        *new (mmap(nullptr, sizeof(SaveCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) SaveCount{};
    Clock::duration launchTime{};
    // The last run is there to check the kill before it.
    for (int run = 0; run <= kKills; ++run) {
        count.isSaving = false;
        const pid_t victim = fork();
        Expect(victim >= 0, "no process could be started");
        if (victim == 0) PlayUntilKilled(copy.Options(number + run), count);

        const auto started = Clock::now();
        const bool duringLaunch = run % 5 == 4;
        const auto launched = [&] {
            return duringLaunch ? Clock::now() > started + launchTime : count.isSaving.load();
        };
        while (!launched()) {
            Expect(waitpid(victim, nullptr, WNOHANG) == 0, "the game did not start again");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        launchTime = (Clock::now() - started) * random.Range(50, 100) / 100;
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
        // Every other kill lies in wait for a write.
        const auto deadline = Clock::now() + std::chrono::milliseconds(200);
        while (run % 2 == 1 && !fs::exists(FileBeingWritten(copy)) && Clock::now() < deadline) continue;
        kill(victim, SIGKILL);
        int status = 0;
        waitpid(victim, &status, 0);
        Expect(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended before it was killed");
        if (run == kKills) break;
        Tally("kills");
        if (count.isSaving && fs::exists(FileBeingWritten(copy))) Tally("of them inside the write");
    }
}

void CheckPlayedKills(int number) {
    constexpr int kKills = 6;
    constexpr double kSaveInterval = 10;
    constexpr Start kStarts[] = {Start::MidGame, Start::Tournament, Start::Late};
    const SaveCopy copy(kStarts[number % std::size(kStarts)]);
    RandomSource random(number);
    auto& log =
        *new (mmap(nullptr, sizeof(PlayLog), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) PlayLog{};
    for (int run = 0; run <= kKills; ++run) {
        log.playing = false;
        const bool boost = (number + run) % 2 == 0;
        std::fflush(nullptr);
        const pid_t victim = fork();
        Expect(victim >= 0, "no process could be started");
        if (victim == 0) PlayOnUntilKilled(copy, number * 100 + run, boost, run == kKills, log);
        if (run == kKills) {
            int status = 0;
            waitpid(victim, &status, 0);
            Expect(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS,
                   "the game did not start from its last write");
            break;
        }
        // Long play: past the least time away that earns, and past many writes.
        const double playFor = random.Range(30, isShortForm ? 900 : 1800);
        while (!log.playing || log.played < playFor) {
            int status = 0;
            Expect(waitpid(victim, &status, WNOHANG) == 0, "the game ended before it was killed");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        kill(victim, SIGKILL);
        waitpid(victim, nullptr, 0);
        Tally("kills");
        Tally("game minutes played before them", log.played / 60);

        const fs::path file = copy.Folder() / kSaveFileName;
        const Written* written = FindWrite(log, FileNumber(file));
        Expect(log.count > 0, fmt::format("nothing was written in {:.0f} s of play", log.played.load()));
        // A write that the game finished after it last looked is newer than all it saw, and has nothing to compare
        // the next start with.
        if (!written) Tally("of them after a write that was not seen");
        const double sinceWrite = written ? TimeSpan::FromTicks(log.now - written->at).TotalSeconds() : 0;
        Expect(sinceWrite <= kSaveInterval + 1,
               fmt::format("nothing was written for {:.1f} s before the kill", sinceWrite));
        const SaveFile save(copy.Folder());
        const auto boostIn = [&](const char* key) {
            const auto found = save.preferences.find(key);
            const float* seconds = found == save.preferences.end() ? nullptr : std::get_if<float>(&found->second);
            return seconds ? *seconds : 0.0f;
        };
        for (const auto& [key, live] : {std::pair{"MoneyBoostTime", log.moneyBoost.load()},
                                        std::pair{"TowerSpeedBoostTime", log.speedBoost.load()}}) {
            if (live <= 0) continue;
            Tally("of them during a boost", 0.5);
            const float stored = boostIn(key);
            Expect(stored >= live && stored <= live + kSaveInterval + 1,
                   fmt::format("{} was {:.1f} s at the kill, but {:.1f} s was written", key, live, stored));
        }
        log.resumeAt = log.now;
    }
}

void CheckDecoding(int number) {
    constexpr int kSaves = 1000;
    const SaveFile sound(SaveCopy(SomeSave(number)).Folder());
    const std::string file = sound.Pack();
    const auto store = [&](bool compressed) {
        return SerializationExtensions::SerializeToByteArray(ValueOf(sound.entries), {compressed});
    };
    const std::array stores{store(false), store(true)};
    const Log::Capture silence([](Log::Level, std::string_view) {});
    // The control: what the game wrote itself must read whole, or the damaged saves below prove nothing.
    DecodeFile(file);
    for (const auto& [key, entry] : sound.entries)
        if (const std::optional<std::string> xml = RecordXml(entry))
            Expect(ReadsWhole(*xml), fmt::format("the sound record {} does not read whole", key));
    Mutator mutator(number);
    for (int i = 0; i < kSaves; ++i) {
        if (i % 2 == 0) {
            SaveFile save = sound;
            for (int n = 0; n <= i % 7; ++n) mutator.DamageValue(save);
            DecodeFile(save.Pack());
        } else {
            const bool isFile = i % 4 == 1;
            std::string bytes = isFile ? file : stores[i / 4 % 2];
            for (int n = 0; n <= i % 3; ++n) mutator.DamageBytes(bytes);
            isFile ? DecodeFile(bytes) : DecodeStore(bytes);
        }
    }
    Tally("mutated saves", kSaves);
}

void CheckMutatedPlay(int number) {
    const SaveCopy copy(SomeSave(number));
    SaveFile save(copy.Folder());
    Mutator mutator(number);
    if (number / 4 % 2 == 1) mutator.Flood(save);
    for (int n = 0; n <= number % 11; ++n) mutator.DamageValue(save);
    std::string bytes = save.Pack();
    if (number % 23 == 0) mutator.DamageBytes(bytes);
    WriteFileAtomically(copy.Folder() / kSaveFileName, bytes, Durability::Unsynced);
    fmt::print("{}", mutator.TakeNotes());
    std::fflush(stdout);

    playtest::SimulationOptions options = copy.Options(number);
    options.keepGoing = true;
    Simulation simulation(options);
    // The game may well complain about such a save, but every handler has to cope with it.
    const auto expectAllHandled = [&] {
        for (const std::string& line : simulation.TakeErrors()) Expect(!line.starts_with("Unhandled error"), line);
    };
    simulation.Skip(number % 3 == 0 ? 90'000 : 1);
    simulation.onFrame = [&] {
        if (simulation.PlayedSeconds() - std::floor(simulation.PlayedSeconds()) < 1.0 / 60)
            ExpectFinite(playtest::Sight::Describe(), "view");
    };
    simulation.Launch();
    simulation.Wait(3);
    expectAllHandled();
    playtest::AwaitBattle(simulation);
    // An eager player would spend billions of cards and never leave the collection.
    playtest::Autoplay(simulation, {.seconds = 20, .lazy = true});
    playtest::PlayAtRandom(simulation, 20);
    if (number % 7 == 0) simulation.GetWindow().Draw();
    simulation.onFrame = nullptr;
    simulation.Quit();
    expectAllHandled();
    // Records of islands not played this run go back to the disk as they were read, -INF and all, and a name may
    // read "NaN": until the save checks every record at load, only the long form holds the game to this.
    if (!isShortForm) ExpectFiniteSave(copy);
    Tally("mutated saves played");
}

void CheckDiskTrouble(int number) {
    ObeyFileModes();
    const SaveCopy copy(Start::MidGame);
    switch (number % 4) {
        case 0:
            return ExpectToWeather(copy, "No space left on device", [&](bool on) {
                if (on) fs::create_symlink("/dev/full", FileBeingWritten(copy));
            });
        // The room runs out in the middle of the write.
        case 1:
            return ExpectToWeather(copy, "File too large", [](bool on) { LimitFileSize(on ? 2000 : RLIM_INFINITY); });
        case 2: return ExpectToWeather(copy, "Permission denied", [&](bool on) { SetWritable(copy.Folder(), !on); });
        default: return ExpectRefusalOfReadOnlyFolder(copy);
    }
}

}  // namespace soak
