#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "playtest/Monkey.h"
#include "playtest/Rush.h"
#include "playtest/Script.h"
#include "playtest/autoplay/Autoplay.h"
#include "soak/Checks.h"
#include "soak/Decode.h"
#include "soak/Mutator.h"
#include "soak/Runner.h"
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
    for (int serial = 2; serial < 5; ++serial) {
        setTrouble(true);
        SaveSerial(simulation, serial);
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

void CheckDecoding(int number) {
    constexpr int kSaves = 1000;
    const SaveFile sound(SaveCopy(SomeSave(number)).Folder());
    const std::string file = sound.Pack();
    const auto store = [&](bool compressed) {
        return SerializationExtensions::SerializeToByteArray(ValueOf(sound.entries), {compressed});
    };
    const std::array stores{store(false), store(true)};
    const Log::Capture silence([](Log::Level, std::string_view) {});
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
    simulation.Launch();
    simulation.Wait(3);
    expectAllHandled();
    playtest::AwaitBattle(simulation);
    // An eager player would spend billions of cards and never leave the collection.
    playtest::Autoplay(simulation, {.seconds = 20, .lazy = true});
    playtest::PlayAtRandom(simulation, 20);
    if (number % 7 == 0) simulation.GetWindow().Draw();
    simulation.Quit();
    expectAllHandled();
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
