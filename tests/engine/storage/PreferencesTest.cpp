#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

// While this lives, writes beyond the limit fail as they would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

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

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    StoreRuns(1);
    Preferences preferences = Open();
    preferences.SetInt("Runs", 2);
    preferences.Flush();
    bool written = false;
    {
        const FileSizeLimit fullDisk(20);
        written = preferences.WriteIfRequested();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Open().GetInt("Runs"), 1);
    EXPECT_EQ(errors, 1);

    preferences.Flush();
    EXPECT_TRUE(preferences.WriteIfRequested());
    EXPECT_EQ(Open().GetInt("Runs"), 2);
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

}  // namespace
}  // namespace engine
