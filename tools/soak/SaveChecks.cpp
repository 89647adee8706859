#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/StageState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/currency/PremiumCurrencyController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/services/ads/Advertising.h"
#include "game/world/PlayerController.h"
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

// The data folder on a small file system of its own, which can be filled to the last byte and emptied again. It is
// mounted in a mount namespace of this case's process, and goes with it.
class FillableDisk {
public:
    explicit FillableDisk(const fs::path& folder) : filler(folder / "filler") {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path()).value();
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m") != 0)
            throw playtest::Failure(fmt::format("no file system could be mounted for the data folder: {}",
                                                std::generic_category().message(errno)));
        for (const auto& [file, bytes] : files) WriteFileAtomically(file, bytes, Durability::Unsynced);
    }

    void Fill(bool full) const {
        if (!full) return void(fs::remove(filler));
        const engine::FileDescriptor file(filler, O_WRONLY | O_CREAT | O_APPEND);
        const std::string chunk(64 * 1024, 'x');
        for (const std::size_t size : {chunk.size(), std::size_t{4096}, std::size_t{1}})
            while (write(file.Get(), chunk.data(), size) == static_cast<ssize_t>(size)) continue;
    }

private:
    fs::path filler;
};

void Launch(Simulation& simulation) {
    simulation.Launch();
    playtest::AwaitBattle(simulation);
}

// Writes the number into a record and into a plain preference, so that a mix of two saves would show.
void SaveSerial(Simulation& simulation, int serial) {
    PartsOf(*HubControls::Current()).playerController->SetName(std::to_string(serial));
    PartsOf(*AppController::Instance()).preferences->SetInt(kSerialKey, serial);
    PartsOf(*HubControls::Current()).run.SaveAll();
    simulation.Frame();
}

int LoadedSerial() {
    const int serial = PartsOf(*AppController::Instance()).preferences->GetInt(kSerialKey);
    const std::string name = PartsOf(*HubControls::Current()).playerController->Username();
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

// Tells one write of a file from another: numbers of files are handed out again once free, and times repeat.
struct FileId {
    ino_t number = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    off_t size = 0;

    bool operator==(const FileId&) const = default;
};

FileId IdOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return {};
    return {status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size};
}

// One card of the collection as the player owns it.
struct OwnedCard {
    CardID id = kNoCard;
    int level = 0;
    std::uint32_t available = 0;
    std::uint64_t total = 0;

    bool operator==(const OwnedCard&) const = default;
};

// Room for every card the game has; the log lives in memory shared with the killed games, so it has a fixed size.
constexpr std::size_t kMostCards = 128;

std::string DescribeCard(const OwnedCard* card, CardID id) {
    if (!card) return fmt::format("{} not owned", EnumText(id));
    return fmt::format("{} at level {} with {} of {} copies", EnumText(id), card->level, card->available, card->total);
}

// What the played game held when one of its writes completed.
struct Written {
    FileId file;
    // False when the write came while no island was in play, so that there is nothing to compare.
    bool known = false;
    // The seconds that the game had run in its launch; it stands still while a video covers it.
    double ran = 0;
    double money = 0;
    std::int64_t moneyExponent = 0;
    double gems = 0;
    std::int64_t gemsExponent = 0;
    std::size_t towers = 0;
    float moneyBoost = 0;
    float speedBoost = 0;
    // The collection, in the order of the ids.
    std::array<OwnedCard, kMostCards> cards{};
    std::size_t cardCount = 0;
    // Which of the case's runs made it.
    int launch = 0;

    std::span<const OwnedCard> Cards() const { return std::span(cards).first(cardCount); }
};

// Shared between the killer and the games it kills; each side reads only while the other is dead or waits.
struct PlayLog {
    std::atomic<bool> playing;
    std::atomic<double> played;
    std::atomic<std::int64_t> now;
    std::atomic<double> ran;
    std::atomic<int> launch;
    std::atomic<float> moneyBoost;
    std::atomic<float> speedBoost;
    // When the boosts were last taken again, in the game's own time; 0 for never.
    std::atomic<double> renewedRan;
    // What the game held at the end of a frame, just before any write of that frame; the frame is counted over
    // all runs, and the last one that ended is `framesEnded`.
    Written lastFrame;
    std::atomic<std::int64_t> lastFrameNumber;
    std::atomic<std::int64_t> framesEnded;
    std::int64_t resumeAt = 0;
    // Counted once the write's entry is whole, so that a kill between the two leaves the write unknown.
    std::atomic<int> count;
    std::array<Written, 64> writes;
};

bool IsInPlay(BaseGameController* hub) {
    return hub && PartsOf(*hub).initialized && PartsOf(*hub).stageActive && PartsOf(*hub).premium &&
           PartsOf(*hub).premium->state && PartsOf(*hub).cardController;
}

void NoteCards(const CardController& cards, Written& written) {
    static const std::vector<CardID> kIds = EnumValues<CardID>();
    written.cardCount = 0;
    for (const CardID id : kIds) {
        const std::shared_ptr<CardData> card = cards.GetCard(id);
        if (!card) continue;
        Expect(written.cardCount < kMostCards, "the collection holds more cards than the check has room for");
        written.cards[written.cardCount++] = {id, card->level, card->available, card->total};
    }
}

// The first card that differs between two collections, for the report; empty when they are the same.
std::string CardDifference(std::span<const OwnedCard> expected, std::span<const OwnedCard> found) {
    const auto find = [](std::span<const OwnedCard> cards, CardID id) -> const OwnedCard* {
        for (const OwnedCard& card : cards)
            if (card.id == id) return &card;
        return nullptr;
    };
    for (const auto& [left, right] : {std::pair{expected, found}, std::pair{found, expected}})
        for (const OwnedCard& card : left) {
            const OwnedCard* other = find(right, card.id);
            if (other && *other == card) continue;
            const bool isWritten = left.data() == expected.data();
            return fmt::format("{} was written, but {} loaded", DescribeCard(isWritten ? &card : other, card.id),
                               DescribeCard(isWritten ? other : &card, card.id));
        }
    return {};
}

Written WhatIsHeld(const FileId& file) {
    BaseGameController* hub = HubControls::Current().Get();
    if (!IsInPlay(hub)) return {.file = file, .known = false, .ran = engine::Time::UnscaledNow()};
    const StageState& stage = PartsOf(*hub).stageActive->State();
    const BigValue gems = PartsOf(*hub).premium->state->Balance();
    Written held{file,
                 true,
                 engine::Time::UnscaledNow(),
                 stage.money.CoreValue(),
                 stage.money.CoreExponent(),
                 gems.CoreValue(),
                 gems.CoreExponent(),
                 stage.towers ? stage.towers->size() : 0,
                 PartsOf(*hub).ads->boosts.timerBonusMoney,
                 PartsOf(*hub).ads->boosts.timerBonusTowerSpeed};
    NoteCards(*PartsOf(*hub).cardController, held);
    return held;
}

// Notes what each frame holds once its updates are over and before its write, if any, begins.
engine::Task NoteFrameEnds(PlayLog& log, const Simulation& simulation, std::int64_t framesBefore) {
    for (;;) {
        co_await engine::NextFrame{};
        co_await engine::EndOfFrame{};
        log.lastFrameNumber = -1;
        log.lastFrame = WhatIsHeld({});
        log.lastFrame.launch = log.launch;
        log.lastFrameNumber = framesBefore + std::llround(simulation.PlayedSeconds() * 60);
    }
}

const Written* FindWrite(const PlayLog& log, const FileId& file) {
    for (int i = log.count - 1; i >= std::max(0, log.count - static_cast<int>(log.writes.size())); --i)
        if (log.writes[static_cast<std::size_t>(i) % log.writes.size()].file == file)
            return &log.writes[static_cast<std::size_t>(i) % log.writes.size()];
    return nullptr;
}

// Checks that the game starts from the last completed write and pays nothing for the time it was played, then plays
// on with boosts running until it is killed.
[[noreturn]] void PlayOnUntilKilled(const SaveCopy& copy, int seed, bool boost, bool last, PlayLog& log) try {
    // Boosts run out; a player who cares for them watches the next video soon after.
    constexpr double kBoostRenewedAfter = 20;
    playtest::SimulationOptions options = copy.Options(seed);
    if (log.resumeAt > 0) options.now = DateTime::FromTicks(log.resumeAt, DateTimeKind::Utc);
    const fs::path file = copy.Folder() / kSaveFileName;
    const FileId started = IdOf(file);
    Simulation simulation(options);
    simulation.SetVideoAnswer(platform::VideoAnswer::Reward);
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    if (const Written* written = log.resumeAt > 0 ? FindWrite(log, started) : nullptr; written && written->known) {
        const Written now = WhatIsHeld(started);
        Expect(now.gems == written->gems && now.gemsExponent == written->gemsExponent,
               fmt::format("gems {}e{} were written, but {}e{} loaded", written->gems, written->gemsExponent, now.gems,
                           now.gemsExponent));
        Expect(now.towers == written->towers,
               fmt::format("{} towers were written, but {} loaded", written->towers, now.towers));
        Expect(!(BigValue::FromRaw(now.money, now.moneyExponent) <
                 BigValue::FromRaw(written->money, written->moneyExponent)),
               "less money loaded than was written");
        const std::string cards = CardDifference(written->Cards(), now.Cards());
        Expect(cards.empty(),
               fmt::format("of {} cards written and {} loaded, {}", written->cardCount, now.cardCount, cards));
        Tally("of them compared with the last completed write");
    }
    if (log.resumeAt > 0) {
        const BigValue paid = PartsOf(*HubControls::Current()).economy->offlineEarnings;
        Expect(!(paid > 0), fmt::format("{} was paid for time away that was spent playing", paid.ToString()));
    }
    if (last) _exit(EXIT_SUCCESS);
    // Each write is noted as it completes, on the game's thread, before anything else can change.
    engine::Preferences& preferences = simulation.GetApp().GetEngine().GetPreferences();
    preferences.onWriteFinished = [&](const engine::WriteOutcome& outcome) {
        if (!outcome.succeeded) return;
        Written& entry = log.writes[static_cast<std::size_t>(log.count.load()) % log.writes.size()];
        entry = WhatIsHeld(IdOf(file));
        entry.launch = log.launch;
        ++log.count;
    };
    // The second video is offered once the first one is over.
    const auto takeBoosts = [&] {
        for (int tries = 0; tries < 30 && !PartsOf(*HubControls::Current()).ads->boosts.IsBonusMoneyActive(); ++tries) {
            PartsOf(*HubControls::Current()).ads->boosts.AcceptMoneyBonus();
            simulation.Wait(1);
        }
        for (int tries = 0; tries < 30 && !PartsOf(*HubControls::Current()).ads->boosts.IsBonusTowerSpeedActive();
             ++tries) {
            PartsOf(*HubControls::Current()).ads->boosts.AcceptTowerSpeedBonus();
            simulation.Wait(1);
        }
    };
    if (boost) takeBoosts();
    const double playedBefore = simulation.PlayedSeconds();
    // Frames are counted over all runs, so that a frame noted by an earlier run is never taken for this one's.
    const std::int64_t framesBefore = log.framesEnded + 1 - std::llround(playedBefore * 60);
    HubControls::Current()->StartTask(NoteFrameEnds(log, simulation, framesBefore));
    double boostsEndedAt = -1;
    bool renewing = false;
    simulation.onFrame = [&] {
        BaseGameController* hub = HubControls::Current().Get();
        // What the game complained of is there to read when the case fails.
        for (const std::string& line : simulation.TakeErrors()) fmt::print(stderr, "{}\n", line);
        log.framesEnded = framesBefore + std::llround(simulation.PlayedSeconds() * 60);
        if (!IsInPlay(hub)) return;
        log.moneyBoost = PartsOf(*hub).ads->boosts.timerBonusMoney;
        log.speedBoost = PartsOf(*hub).ads->boosts.timerBonusTowerSpeed;
        log.now = PartsOf(*HubControls::Current()).clock.Now().Ticks();
        log.ran = engine::Time::UnscaledNow();
        log.played = simulation.PlayedSeconds() - playedBefore;
        if (!boost || renewing || PartsOf(*hub).ads->boosts.IsBonusMoneyActive() ||
            PartsOf(*hub).ads->boosts.IsBonusTowerSpeedActive()) {
            boostsEndedAt = -1;
        } else if (boostsEndedAt < 0) {
            boostsEndedAt = log.played;
        } else if (log.played - boostsEndedAt >= kBoostRenewedAfter) {
            renewing = true;
            takeBoosts();
            renewing = false;
            log.renewedRan = engine::Time::UnscaledNow();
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

    PartsOf(*HubControls::Current()).run.SaveAll();
    simulation.Frame();
    simulation.Kill();
    Launch(simulation);
    Expect(LoadedSerial() == 4, "what was played during the trouble is lost");
    playtest::RequireNoErrors(simulation);
}

// Also where the lock, left from an earlier run, can still be opened.
void ExpectRefusalOfReadOnlyFolder(const SaveCopy& copy) {
    const auto stored = ReadFile(copy.Folder() / kSaveFileName);
    for (const bool lockWritable : {false, true}) {
        std::ofstream(copy.Folder() / "lock", std::ios::app).close();
        for (const auto& file : fs::directory_iterator(copy.Folder()))
            SetWritable(file, lockWritable && file.path().filename() == "lock");
        SetWritable(copy.Folder(), false);
        std::string refusal;
        try {
            Simulation(copy.Options(1)).Open();
        } catch (const StorageError& error) {
            refusal = error.what();
        }
        SetWritable(copy.Folder(), true);
        Expect(refusal.find(copy.Folder()) != std::string::npos,
               fmt::format("the game did not name the folder it cannot write to{}",
                           lockWritable ? ", where the lock could still be opened" : ""));
        Expect(ReadFile(copy.Folder() / kSaveFileName) == stored, "the stored save has changed");
    }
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
        // What the last run played must not count for this one, or its kill comes as soon as it starts.
        log.playing = false;
        log.played = 0;
        log.renewedRan = 0;
        log.launch = run;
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
        const FileId last = IdOf(file);
        const Written* written = FindWrite(log, last);
        Expect(log.count > 0, fmt::format("nothing was written in {:.0f} s of play", log.played.load()));
        // Every write that the game finished was noted, but for one the kill cut short between its last step and
        // the noting: that one was written in the frame under way, from what the frame held at its end.
        if (!written && log.lastFrameNumber == log.framesEnded + 1) {
            log.lastFrame.file = last;
            log.writes[static_cast<std::size_t>(log.count.load()) % log.writes.size()] = log.lastFrame;
            ++log.count;
            written = FindWrite(log, last);
            Tally("of them as a write finished");
        }
        Expect(written != nullptr, "the write that the kill left was never seen to complete");
        if (!written->known) Tally("of them after a write made while no island was in play");
        // Counted in the game's own time: while a video covers it, it stands still and has nothing to write.
        Expect(written->launch == run, "nothing was written in this launch");
        const double sinceWrite = log.ran - written->ran;
        Expect(sinceWrite <= kSaveInterval + 1,
               fmt::format("nothing was written for {:.1f} s of play before the kill", sinceWrite));
        const SaveFile save(copy.Folder());
        const auto boostIn = [&](const char* key) {
            const auto found = save.preferences.find(key);
            const float* seconds = found == save.preferences.end() ? nullptr : std::get_if<float>(&found->second);
            return seconds ? *seconds : 0.0f;
        };
        // A boost is written with the frame after it starts, once no reward is still on its way: only one taken
        // again in the last second of play before the kill may be lost.
        constexpr double kBoostWrittenWithin = 1;
        const bool renewedLately = log.renewedRan > 0 && log.ran - log.renewedRan <= kBoostWrittenWithin;
        if (log.moneyBoost > 0 || log.speedBoost > 0) Tally("of them during a boost");
        for (const auto& [key, live] : {std::pair{"MoneyBoostTime", log.moneyBoost.load()},
                                        std::pair{"TowerSpeedBoostTime", log.speedBoost.load()}}) {
            if (live <= 0) continue;
            const float stored = boostIn(key);
            Expect((renewedLately || stored >= live) && stored <= live + kSaveInterval + 1,
                   fmt::format("{} was {:.1f} s at the kill, but {:.1f} s was written", key, live, stored));
        }
        if (renewedLately) Tally("of them within a second of a boost taken again");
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
    ExpectFiniteSave(copy);
    Tally("mutated saves played");
}

void CheckDiskTrouble(int number) {
    ObeyFileModes();
    const SaveCopy copy(Start::MidGame);
    switch (number % 4) {
        case 0: {
            const FillableDisk disk(copy.Folder());
            return ExpectToWeather(copy, "No space left on device", [&](bool on) { disk.Fill(on); });
        }
        // The room runs out in the middle of the write.
        case 1:
            return ExpectToWeather(copy, "File too large", [](bool on) { LimitFileSize(on ? 2000 : RLIM_INFINITY); });
        case 2: return ExpectToWeather(copy, "Permission denied", [&](bool on) { SetWritable(copy.Folder(), !on); });
        default: return ExpectRefusalOfReadOnlyFolder(copy);
    }
}

}  // namespace soak
