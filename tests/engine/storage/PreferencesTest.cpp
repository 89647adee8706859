#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferencesXml.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/FileSizeLimit.h"

namespace engine {
namespace {

using testing_support::FileSizeLimit;

// While this lives, root too is held to the modes of files and folders.
class ObeyingFileModes {
public:
    ObeyingFileModes() {
        syscall(SYS_capget, &header, rights.data());
        auto lowered = rights;
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lowered.data());
    }
    ~ObeyingFileModes() { syscall(SYS_capset, &header, rights.data()); }
    ObeyingFileModes(const ObeyingFileModes&) = delete;
    ObeyingFileModes& operator=(const ObeyingFileModes&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> rights{};
};
using Values = Preferences::Values;

class PreferencesTest : public testing::Test {
protected:
    Preferences Open() const { return Preferences(folder, Durability::Unsynced); }

    void StoreRuns(int runs) const {
        Preferences preferences = Open();
        preferences.SetInt("Runs", runs);
        ASSERT_TRUE(preferences.WriteIfChanged());
    }

    TemporaryFolder temporary;
    const std::filesystem::path folder = temporary.Path();
    const std::filesystem::path file = folder / "preferences.xml";
    int errors = 0;
    Log::Capture capture{[this](Log::Level level, std::string_view) { errors += level == Log::Level::Error; }};
};

TEST_F(PreferencesTest, AnyValueComesBackWithItsType) {
    Preferences preferences = Open();
    preferences.SetInt("Runs", INT32_MIN);
    preferences.SetFloat("third", 1.f / 3);
    preferences.SetFloat("endless", INFINITY);
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    for (const std::string& text :
         std::vector<std::string>{"", " ", " a  b ", "<&\"]]>é", "%41", "%41\r\n", everyByte}) {
        preferences.SetString(text, text);
    }
    ASSERT_TRUE(preferences.WriteIfChanged());

    const Preferences loaded = Open();
    EXPECT_EQ(loaded.All(), preferences.All());
    EXPECT_EQ(loaded.GetFloat("Runs", 4), 4);
    EXPECT_EQ(loaded.GetString("third", "none"), "none");
    EXPECT_NE(ReadFile(file)->find(R"(<int key="Runs">-2147483648</int>)"), std::string::npos);
    EXPECT_EQ(errors, 0);
}

TEST_F(PreferencesTest, AFlushIsOneLaterWriteOfEverything) {
    Preferences preferences = Open();
    preferences.SetInt("a", 1);
    preferences.WriteIfRequested();
    preferences.Flush();
    EXPECT_FALSE(ReadFile(file));

    preferences.SetInt("b", 2);
    preferences.WriteIfRequested();
    EXPECT_EQ(Open().All().size(), 2U);

    preferences.DeleteKey("a");
    preferences.WriteIfChanged();
    EXPECT_FALSE(Open().HasKey("a"));
    preferences.DeleteAll();
    preferences.WriteIfChanged();
    EXPECT_TRUE(Open().All().empty());
}

TEST_F(PreferencesTest, AFileCutAnywhereIsSetAsideAndThePreviousOneUsed) {
    StoreRuns(1);
    StoreRuns(2);
    const std::string whole = ReadFile(file).value();
    for (std::size_t length = 0; length <= whole.rfind('>'); ++length) {
        WriteFileAtomically(file, whole.substr(0, length), Durability::Unsynced);
        errors = 0;
        Preferences preferences = Open();
        ASSERT_EQ(preferences.GetInt("Runs"), 1) << length;
        ASSERT_GT(errors, 0);
        ASSERT_TRUE(preferences.WriteIfRequested());
        ASSERT_EQ(ReadFile(file.string() + ".unreadable-" + std::to_string(length + 1)), whole.substr(0, length));
    }
}

// One value that does not read as its type costs that value alone, in every generation that holds it: it takes
// the reader's default with an error line, the rest of the file loads, and the file is kept as it was.
TEST_F(PreferencesTest, AnUnreadableValueTakesItsDefaultAndTheRestLoads) {
    struct Case {
        const char* entry;
        const char* key;
    };
    const Case cases[] = {
        {R"(<float key="MoneyBoostTime">inf</float>)", "MoneyBoostTime"},
        {R"(<float key="MoneyBoostTime">1e39</float>)", "MoneyBoostTime"},
        {R"(<float key="MoneyBoostTime"></float>)", "MoneyBoostTime"},
        {R"(<float key="MoneyBoostTime">12,5</float>)", "MoneyBoostTime"},
        {R"(<int key="Wave">2147483648</int>)", "Wave"},
        {R"(<int key="Wave">-2147483649</int>)", "Wave"},
        {R"(<int key="Wave">6.5</int>)", "Wave"},
        {R"(<string key="Name" escaped="true">%G1</string>)", "Name"},
    };
    for (const Case& test : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StoreRuns(1);
        StoreRuns(2);
        for (const char* name : {"preferences.xml", "preferences.previous.xml"}) {
            std::string text = ReadFile(folder / name).value();
            text.insert(text.find("<int key=\"Runs\">"), std::string(test.entry) + "\n\t");
            text.insert(text.find("<int key=\"Runs\">"), "<string key=\"Secrets\">kept</string>\n\t");
            WriteFileAtomically(folder / name, text, Durability::Unsynced);
        }
        const std::string damaged = ReadFile(file).value();
        std::vector<std::string> lines;
        const Log::Capture capture([&](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) lines.emplace_back(line);
        });
        Preferences preferences = Open();
        EXPECT_EQ(preferences.GetInt("Runs"), 2) << test.entry;
        EXPECT_EQ(preferences.GetString("Secrets"), "kept") << test.entry;
        EXPECT_FALSE(preferences.HasKey(test.key)) << test.entry;
        EXPECT_EQ(preferences.LoadedFile(), file) << test.entry;
        ASSERT_EQ(lines.size(), 1U) << test.entry;
        EXPECT_NE(lines[0].find(test.key), std::string::npos) << lines[0];
        EXPECT_EQ(ReadFile(file.string() + ".unreadable-value-1"), damaged) << test.entry;

        // Once the value is set again it is saved with the rest.
        preferences.SetInt(test.key, 7);
        ASSERT_TRUE(preferences.WriteIfChanged());
        EXPECT_EQ(Open().GetInt(test.key), 7) << test.entry;
        EXPECT_EQ(Open().GetString("Secrets"), "kept") << test.entry;
    }
}

// A file too big for any real save would stall every start and every write: it is set aside unread, as a
// damaged one is, and the generation before it is used.
TEST_F(PreferencesTest, AFileTooBigIsSetAsideUnread) {
    StoreRuns(1);
    std::string huge = ReadFile(file).value();
    huge.insert(huge.rfind("</preferences>"),
                "<string key=\"huge\">" + std::string(Preferences::kLargestFile, 'x') + "</string>");
    WriteFileAtomically(file, huge, Durability::Unsynced);
    Preferences preferences = Open();
    EXPECT_FALSE(preferences.HasKey("huge"));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".too-big-1"), huge.size());
}

// What the next start would set aside is never written: the write fails, and the file before it stays.
TEST_F(PreferencesTest, AWriteTooBigToLoadAgainFailsAndLeavesTheFileBeforeIt) {
    StoreRuns(1);
    const std::string before = ReadFile(file).value();
    Preferences preferences = Open();
    preferences.SetString("huge", std::string(Preferences::kLargestFile, 'x'));
    preferences.SetInt("Runs", 2);
    EXPECT_FALSE(preferences.WriteIfChanged());
    EXPECT_EQ(preferences.LastWrite().errorCode, EFBIG);
    EXPECT_EQ(ReadFile(file), before);
    preferences.DeleteKey("huge");
    EXPECT_TRUE(preferences.WriteIfChanged());
    EXPECT_EQ(Open().GetInt("Runs"), 2);
}

// On either writer: the failure is told, the old file stays whole, and the write is tried again both at the
// next flush and on its own a little later.
// As a browser takes the folder on some time after the file itself was written: the write counts only once it
// has, a refusal is told once and tried again, and a retry that only the file took is no recovery.
TEST_F(PreferencesTest, AWriteTakenOnLaterCountsOnceTheStorageTookIt) {
    Preferences preferences = Open();
    preferences.AwaitLateOutcomes();
    int written = 0;
    preferences.onWriteFinished = [&](const WriteOutcome& outcome) { written += outcome.succeeded; };
    int savedAgain = 0;
    const Log::Capture lines{[&](Log::Level level, std::string_view line) {
        errors += level == Log::Level::Error;
        savedAgain += line.find("saved again") != std::string_view::npos;
    }};
    const WriteOutcome refused{false, ENOSPC, "the browser did not keep the save"};
    preferences.SetInt("Runs", 1);
    preferences.WriteIfChanged();
    preferences.ReportLateOutcome(refused);
    EXPECT_FALSE(preferences.LastWrite().succeeded);
    EXPECT_EQ(preferences.LastWrite().errorCode, ENOSPC);

    // Nothing changed since, yet each flush writes again; the storage refuses the first retry too.
    for (const bool taken : {false, true}) {
        preferences.Flush();
        preferences.WriteIfRequested();
        EXPECT_FALSE(preferences.LastWrite().succeeded) << taken;
        preferences.ReportLateOutcome(taken ? WriteOutcome{} : refused);
    }
    EXPECT_TRUE(preferences.LastWrite().succeeded);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(savedAgain, 1);
    EXPECT_EQ(Open().GetInt("Runs"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsToldLeavesTheOldFileAndIsTriedAgain) {
    for (const bool inBackground : {false, true}) {
        StoreRuns(1);
        errors = 0;
        Preferences preferences(folder, {Durability::Unsynced, inBackground});
        int finished = 0;
        preferences.onWriteFinished = [&](const WriteOutcome&) { ++finished; };
        {
            const FileSizeLimit fullDisk(20);
            for (const int runs : {2, 3}) {
                preferences.SetInt("Runs", runs);
                preferences.Flush();
                preferences.WriteIfRequested();
                preferences.WaitForWrites();
            }
        }
        EXPECT_FALSE(preferences.LastWrite().succeeded) << inBackground;
        EXPECT_EQ(preferences.LastWrite().errorCode, EFBIG) << inBackground;
        EXPECT_NE(preferences.LastWrite().message.find("preferences.xml"), std::string::npos) << inBackground;
        EXPECT_EQ(finished, 2) << inBackground;
        EXPECT_EQ(Open().GetInt("Runs"), 1) << inBackground;
        // Told once while it lasts.
        EXPECT_EQ(errors, 1) << inBackground;

        // Nothing asks for a write, yet it comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        preferences.WriteIfRequested();
        preferences.WaitForWrites();
        EXPECT_TRUE(preferences.LastWrite().succeeded) << inBackground;
        EXPECT_EQ(Open().GetInt("Runs"), 3) << inBackground;
    }
}

std::string BallastFor(int runs) {
    return std::string(200'000, static_cast<char>('a' + runs % 26));
}

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int startedPipe) {
    const DataFolder claim(folder);
    Preferences preferences(folder, Durability::Unsynced);
    for (bool first = true;; first = false) {
        const int runs = preferences.GetInt("Runs") + 1;
        preferences.SetInt("Runs", runs);
        preferences.SetString("ballast", BallastFor(runs));
        if (!preferences.WriteIfChanged() || (first && write(startedPipe, "!", 1) != 1)) _exit(1);
    }
}

TEST_F(PreferencesTest, SurvivesBeingKilledAtAnyInstant) {
    std::mt19937 random(1);
    int lastRuns = 0;
    for (int round = 0; round < 40; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) [&]() noexcept { WriteUntilKilled(folder, started[1]); }();
        close(started[1]);
        char signal = 0;
        EXPECT_EQ(read(started[0], &signal, 1), 1);
        close(started[0]);
        usleep(random() % 10'000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences loaded = Open();
        ASSERT_EQ(errors, 0);
        ASSERT_GT(loaded.GetInt("Runs"), lastRuns);
        lastRuns = loaded.GetInt("Runs");
        ASSERT_TRUE(loaded.GetString("ballast") == BallastFor(lastRuns));
    }
}

TEST_F(PreferencesTest, TextsSetAsideAreKeptOnceEach) {
    const Preferences preferences = Open();
    for (const char* text : {"first", "first", "second"}) EXPECT_TRUE(preferences.SetAside("save", text));
    EXPECT_EQ(ReadFile(folder / "save.unreadable-1"), "first");
    EXPECT_EQ(ReadFile(folder / "save.unreadable-2"), "second");
}

int RunsIn(const std::filesystem::path& file) {
    const auto values = PreferencesFromXml(ReadFile(file).value_or(""));
    if (!values) return -100;
    const auto runs = values->find("Runs");
    return runs == values->end() ? 0 : std::get<int>(runs->second);
}

void MakeOlder(const std::filesystem::path& file, std::chrono::minutes age) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

// Where the current file can be given no second name, as in a web page's folder (here a folder in the way of the
// name the link would take), the write still keeps it as the previous generation, by moving it there.
TEST_F(PreferencesTest, WithoutASecondNameTheReplacedFileStillBecomesThePreviousOne) {
    const std::filesystem::path previous = folder / "preferences.previous.xml";
    StoreRuns(1);
    StoreRuns(2);
    ASSERT_EQ(RunsIn(previous), 1);
    const std::filesystem::path blocked = folder / "preferences.previous.xml.tmp";
    std::filesystem::create_directories(blocked / "in-the-way");
    StoreRuns(3);
    EXPECT_EQ(RunsIn(file), 3);
    EXPECT_EQ(RunsIn(previous), 2);
    StoreRuns(4);
    EXPECT_EQ(RunsIn(file), 4);
    EXPECT_EQ(RunsIn(previous), 3);
    EXPECT_EQ(Open().GetInt("Runs"), 4);
    EXPECT_EQ(errors, 0);
}

// The current file is sound, but a backup after it is not: it is set aside at load, before the writes that pass the
// backups on would replace it, whether it does not read at all or fails a check.
TEST_F(PreferencesTest, ADamagedBackupBehindASoundFileIsSetAsideBeforeItIsWrittenOver) {
    StoreRuns(1);
    StoreRuns(2);
    StoreRuns(3);
    const std::filesystem::path previous = folder / "preferences.previous.xml";
    const std::filesystem::path minutes = folder / "preferences.minutes.xml";
    const std::string cut = ReadFile(previous).value().substr(0, 30);
    WriteFileAtomically(previous, cut, Durability::Unsynced);
    const std::string failing = ReadFile(minutes).value();
    ASSERT_EQ(RunsIn(minutes), 1);
    MakeOlder(minutes, std::chrono::minutes(11));

    Preferences preferences = Open();
    preferences.AddCheck([](const Values& values) {
        const auto runs = values.find("Runs");
        return runs != values.end() && std::get<int>(runs->second) == 1 ? Preferences::Verdict::Damaged("odd")
                                                                        : Preferences::Verdict::Sound();
    });
    EXPECT_EQ(preferences.GetInt("Runs"), 3);
    EXPECT_EQ(errors, 2);
    for (const int runs : {4, 5}) {
        preferences.SetInt("Runs", runs);
        ASSERT_TRUE(preferences.WriteIfChanged());
    }
    EXPECT_EQ(ReadFile(folder / "preferences.previous.xml.unreadable-1"), cut);
    EXPECT_EQ(ReadFile(folder / "preferences.minutes.xml.odd-1"), failing);
    EXPECT_EQ(RunsIn(previous), 4);
}

TEST_F(PreferencesTest, KeepsGenerationsOfDifferentAges) {
    using namespace std::chrono_literals;
    const auto generation = [&](std::string_view name) {
        return RunsIn(folder / fmt::format("preferences.{}.xml", name));
    };
    StoreRuns(1);
    StoreRuns(2);
    EXPECT_EQ(generation("previous"), 1);
    EXPECT_EQ(generation("minutes"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.hours.xml"));

    // Not yet ten minutes: only the previous file follows.
    MakeOlder(folder / "preferences.minutes.xml", 9min);
    StoreRuns(3);
    EXPECT_EQ(generation("previous"), 2);
    EXPECT_EQ(generation("minutes"), 1);

    MakeOlder(folder / "preferences.minutes.xml", 11min);
    StoreRuns(4);
    EXPECT_EQ(generation("minutes"), 3);
    EXPECT_EQ(generation("hours"), 1);

    // The hours file passes its copy on once it is a day old.
    MakeOlder(folder / "preferences.minutes.xml", 11min);
    MakeOlder(folder / "preferences.hours.xml", 23h);
    StoreRuns(5);
    EXPECT_EQ(generation("hours"), 1);
    MakeOlder(folder / "preferences.minutes.xml", 11min);
    MakeOlder(folder / "preferences.hours.xml", 25h);
    StoreRuns(6);
    EXPECT_EQ(RunsIn(file), 6);
    EXPECT_EQ(generation("previous"), 5);
    EXPECT_EQ(generation("minutes"), 5);
    EXPECT_EQ(generation("hours"), 4);
    EXPECT_EQ(generation("days"), 1);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A step of the rotation that fails stops the steps that would write over what it could not move, and the
// previous file still follows.
TEST_F(PreferencesTest, AGenerationThatCannotMoveOnIsNotWrittenOver) {
    using namespace std::chrono_literals;
    const auto generation = [&](std::string_view name) {
        return RunsIn(folder / fmt::format("preferences.{}.xml", name));
    };
    StoreRuns(1);
    StoreRuns(2);
    MakeOlder(folder / "preferences.minutes.xml", 11min);
    StoreRuns(3);
    ASSERT_EQ(generation("hours"), 1);
    // Something in the way of the days file.
    std::filesystem::create_directories(folder / "preferences.days.xml" / "in-the-way");
    MakeOlder(folder / "preferences.minutes.xml", 11min);
    MakeOlder(folder / "preferences.hours.xml", 25h);
    StoreRuns(4);
    EXPECT_EQ(RunsIn(file), 4);
    EXPECT_EQ(generation("hours"), 1);
    EXPECT_EQ(generation("minutes"), 2);
    EXPECT_EQ(generation("previous"), 3);
}

// Runs below zero stand for damaged progress, and no Runs for none at all.
Preferences::Verdict JudgeRuns(const Preferences::Values& values) {
    const auto runs = values.find("Runs");
    if (runs == values.end()) return Preferences::Verdict::Blank();
    return std::get<int>(runs->second) < 0 ? Preferences::Verdict::Damaged("undecodable")
                                           : Preferences::Verdict::Sound();
}

TEST_F(PreferencesTest, LoadingTakesTheNewestGenerationThatPassesTheChecks) {
    constexpr int kBroken = -100;
    constexpr int kMissing = -200;
    constexpr std::array<const char*, 5> kNames{"preferences.xml", "preferences.previous.xml",
                                                "preferences.minutes.xml", "preferences.hours.xml",
                                                "preferences.days.xml"};
    struct Case {
        std::array<int, 5> runs;
        int loaded;
        std::vector<std::string> setAside;
    };
    const Case cases[] = {
        {{-1, 2, 1, kMissing, kMissing}, 2, {"preferences.xml.undecodable-1"}},
        {{kBroken, -1, 3, 1, kMissing}, 3, {"preferences.xml.unreadable-1", "preferences.previous.xml.undecodable-1"}},
        {{0, 4, kMissing, kMissing, kMissing}, 4, {"preferences.xml.without-progress-1"}},
        {{0, kMissing, kMissing, kMissing, kMissing}, 0, {}},
        {{kMissing, 5, kMissing, kMissing, kMissing}, 5, {}},
        {{-1, -1, -1, 6, 7}, 6, {"preferences.xml.undecodable-1", "preferences.minutes.xml.undecodable-1"}},
        {{0, -1, kMissing, kMissing, kMissing}, 0, {"preferences.previous.xml.undecodable-1"}},
        // When none passes, the newest that reads is loaded, for the checks' owners to deal with.
        {{-1, -2, kBroken, kMissing, kMissing}, -1, {"preferences.previous.xml.undecodable-1"}},
    };
    for (const Case& test : cases) {
        const TemporaryFolder here;
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (test.runs[i] == kMissing) continue;
            const Values values = test.runs[i] == 0 ? Values{{"other", 1}} : Values{{"Runs", test.runs[i]}};
            WriteFileAtomically(here.Path() / kNames[i],
                                test.runs[i] == kBroken ? "<preferences>" : PreferencesToXml(values),
                                Durability::Unsynced);
        }
        errors = 0;
        Preferences preferences(here.Path(), Durability::Unsynced);
        preferences.AddCheck(JudgeRuns);
        const std::string label = fmt::format("{}", fmt::join(test.runs, " "));
        EXPECT_EQ(preferences.GetInt("Runs"), test.loaded) << label;
        EXPECT_EQ(errors > 0, !test.setAside.empty() || test.runs[0] == kMissing) << label;
        for (const std::string& aside : test.setAside)
            EXPECT_TRUE(std::filesystem::exists(here.Path() / aside)) << aside;

        // The generation that was loaded outlives the writes after it.
        const std::filesystem::path loaded = preferences.LoadedFile();
        const std::string before = ReadFile(loaded).value_or("");
        preferences.SetInt("more", 1);
        ASSERT_TRUE(preferences.WriteIfChanged());
        EXPECT_EQ(Preferences(here.Path(), Durability::Unsynced).GetInt("Runs"), test.loaded) << label;
        if (!loaded.empty() && loaded.filename() != "preferences.xml") {
            EXPECT_EQ(ReadFile(loaded).value_or(""), before) << label;
        }
    }
}

// A start reads each generation once, and each check judges each of them once, whatever it finds: adding a check
// neither asks the checks before it again nor loads the folder again when the newest file has no progress yet.
TEST_F(PreferencesTest, EachCheckJudgesEachGenerationOnce) {
    StoreRuns(1);
    StoreRuns(2);
    StoreRuns(3);
    ASSERT_EQ(RunsIn(folder / "preferences.minutes.xml"), 1);
    for (const Preferences::Verdict::Kind kind :
         {Preferences::Verdict::Kind::Sound, Preferences::Verdict::Kind::Blank}) {
        Preferences preferences = Open();
        std::array<int, 2> judged{};
        for (int& count : judged) {
            preferences.AddCheck([&count, kind](const Values&) {
                ++count;
                return Preferences::Verdict{kind, {}};
            });
        }
        EXPECT_EQ(judged, (std::array{3, 3})) << static_cast<int>(kind);
        EXPECT_EQ(preferences.GetInt("Runs"), 3);
        ASSERT_EQ(preferences.OlderGenerations().size(), 2U);
        EXPECT_EQ(std::get<int>(preferences.OlderGenerations()[1].second.at("Runs")), 1);
    }
    EXPECT_EQ(errors, 0);
}

// A check that comes after a write judges the folder as the write left it, as a check at the start would.
TEST_F(PreferencesTest, ACheckAddedAfterAWriteJudgesTheFolderAsItIsNow) {
    StoreRuns(1);
    StoreRuns(2);
    std::filesystem::remove(file);
    Preferences preferences = Open();
    ASSERT_EQ(preferences.LoadedFile(), folder / "preferences.previous.xml");
    preferences.SetInt("Runs", 5);
    ASSERT_TRUE(preferences.WriteIfChanged());
    preferences.WaitForWrites();
    preferences.AddCheck([](const Values&) { return Preferences::Verdict{Preferences::Verdict::Kind::Blank, {}}; });
    EXPECT_EQ(preferences.LoadedFile(), file);
    EXPECT_EQ(preferences.GetInt("Runs"), 5);
}

TEST_F(PreferencesTest, TheLoadedFileIsKeptOnceUnderAName) {
    StoreRuns(1);
    const std::string first = ReadFile(file).value();
    for (const int runs : {2, 3}) {
        Preferences preferences = Open();
        EXPECT_TRUE(preferences.KeepLoadedFileAs("version-9.0.0"));
        preferences.SetInt("Runs", runs);
        preferences.WriteIfChanged();
    }
    EXPECT_EQ(ReadFile(folder / "preferences.xml.version-9.0.0"), first);
}

// A directory in the way of the copy's temporary name makes the copy fail; the file is then moved aside whole
// before the next write, and not written over.
TEST_F(PreferencesTest, ALoadedFileThatCannotBeKeptIsMovedAsideBeforeItIsWrittenOver) {
    StoreRuns(1);
    const std::string first = ReadFile(file).value();
    std::filesystem::create_directories(folder / "preferences.xml.version-9.0.0.tmp" / "in-the-way");
    Preferences preferences = Open();
    EXPECT_FALSE(preferences.KeepLoadedFileAs("version-9.0.0"));
    EXPECT_EQ(errors, 1);
    for (const int runs : {2, 3, 4}) {
        preferences.SetInt("Runs", runs);
        EXPECT_TRUE(preferences.WriteIfChanged());
    }
    EXPECT_EQ(ReadFile(folder / "preferences.xml.version-9.0.0-1"), first);
    EXPECT_EQ(Open().GetInt("Runs"), 4);
}

// The worker is held in its first write until the caller has moved on and has asked for three more writes.
TEST_F(PreferencesTest, WritesInTheBackgroundNeverHoldTheCallerAndKeepOnlyTheNewest) {
    std::atomic<bool> callerMovedOn = false;
    std::atomic<bool> workerInside = false;
    std::atomic<bool> morePending = false;
    std::atomic<int> started = 0;
    bool movedOnFirst = false;
    Preferences::Options options{Durability::Unsynced, true};
    options.onWriteStarting = [&] {
        if (started++ > 0) return;
        for (int wait = 0; wait < 500 && !callerMovedOn; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        movedOnFirst = callerMovedOn;
        workerInside = true;
        for (int wait = 0; wait < 500 && !morePending; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };

    Preferences preferences(folder, options);
    std::vector<std::thread::id> finishedOn;
    preferences.onWriteFinished = [&](const WriteOutcome& outcome) {
        EXPECT_TRUE(outcome.succeeded) << outcome.message;
        finishedOn.push_back(std::this_thread::get_id());
    };
    preferences.SetInt("Runs", 1);
    preferences.SetString("ballast", BallastFor(1));
    preferences.WriteIfChanged();
    callerMovedOn = true;
    while (!workerInside) std::this_thread::yield();
    for (const int runs : {2, 3, 4}) {
        preferences.SetInt("Runs", runs);
        preferences.WriteIfChanged();
    }
    morePending = true;
    preferences.WaitForWrites();

    EXPECT_TRUE(movedOnFirst);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(RunsIn(folder / "preferences.previous.xml"), 1);
    EXPECT_EQ(finishedOn, std::vector(2, std::this_thread::get_id()));
    EXPECT_EQ(RunsIn(file), 4);
}

// Whatever held the temporary file's name is removed first, a link with it, and the link's target is left alone.
TEST_F(PreferencesTest, AStaleTemporaryFileOrALinkInItsPlaceIsReplaced) {
    const TemporaryFolder outside;
    const std::filesystem::path target = outside.Path() / "target";
    WriteFileAtomically(target, "not the game's", Durability::Unsynced);
    const std::filesystem::path temporaryFile = folder / "preferences.xml.tmp";
    for (const bool link : {false, true}) {
        if (link) {
            std::filesystem::create_symlink(target, temporaryFile);
        } else {
            WriteFileAtomically(temporaryFile, std::string(100000, 'x'), Durability::Unsynced);
        }
        StoreRuns(link ? 2 : 1);
        EXPECT_EQ(RunsIn(file), link ? 2 : 1);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporaryFile)));
    }
    EXPECT_EQ(ReadFile(target), "not the game's");
}

// A page's folder keeps its generations by copies. A copy holds the bytes and time of its original, whatever lay in
// its place before: a longer file leaves no tail, a link is replaced and its target left alone.
TEST(CopyWithItsTime, TakesTheBytesAndTimeOfItsOriginalAndNothingElse) {
    const TemporaryFolder here;
    const TemporaryFolder outside;
    const std::filesystem::path original = here.Path() / "original";
    const std::filesystem::path copy = here.Path() / "copy";
    const std::filesystem::path target = outside.Path() / "target";
    WriteFileAtomically(original, "<save runs=\"3\"/>", Durability::Unsynced);
    const auto written = std::filesystem::last_write_time(original) - std::chrono::hours(30);
    std::filesystem::last_write_time(original, written);
    WriteFileAtomically(target, "not the game's", Durability::Unsynced);
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link in its place" : "a longer file in its place");
        std::filesystem::remove(copy);
        if (link) {
            std::filesystem::create_symlink(target, copy);
        } else {
            WriteFileAtomically(copy, std::string(100000, 'x'), Durability::Unsynced);
        }
        CopyWithItsTime(original, copy);
        EXPECT_FALSE(std::filesystem::is_symlink(copy));
        EXPECT_EQ(ReadFile(copy), "<save runs=\"3\"/>");
        EXPECT_EQ(std::filesystem::last_write_time(copy), written);
    }
    EXPECT_EQ(ReadFile(target), "not the game's");
    std::filesystem::remove(copy);
    EXPECT_THROW(CopyWithItsTime(here.Path() / "missing", copy), StorageError);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST(DataFolder, RefusesASecondCopyAndAnUnusablePath) {
    const TemporaryFolder temporary;
    const auto path = temporary.Path() / "not/there/yet";
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, StorageError);
    }
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THROW(DataFolder{path / "lock/below-a-file"}, StorageError);
}

// The lock is left from an earlier run and still opens, but the folder can no longer take a save.
TEST(DataFolder, RefusesAFolderThatCannotBeWritten) {
    const TemporaryFolder temporary;
    const auto path = temporary.Path() / "data";
    { const DataFolder earlier(path); }
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    std::string refusal;
    {
        const ObeyingFileModes obeying;
        try {
            const DataFolder folder(path);
        } catch (const StorageError& error) {
            refusal = error.what();
        }
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_NE(refusal.find(path.string()), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Permission denied"), std::string::npos) << refusal;
    EXPECT_NO_THROW(DataFolder{path});
}

}  // namespace
}  // namespace engine
