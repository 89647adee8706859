#include <fstream>

#include "engine/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

// Script files in a folder of their own, written as a test gives them.
class ScriptFiles {
public:
    ScriptFiles(std::initializer_list<std::pair<std::string, std::string>> files) {
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((folder.Path() / name).parent_path());
            std::ofstream(folder.Path() / name) << text;
        }
    }

    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }
    Script Read(const std::string& name) const { return Script(Path(name), ReadScript(Path(name))); }

private:
    engine::TemporaryFolder folder;
};

// Every fault is found while the script is read, in a called file as in the one that calls it, with the file and
// line it is on. `F/` stands for the scripts' folder.
TEST(PlaytestScript, FaultsAreFoundBeforeAnythingRunsWithTheirFileAndLine) {
    const struct {
        const char* main;
        const char* error;
    } cases[] = {
        {"repeat x\nwait 1\nend", "F/main.play:1: \"x\" is not a whole number of times from 1 to 100000"},
        {"repeat 0\nend", "F/main.play:1: \"0\" is not a whole number"},
        {"repeat -2\nend", "F/main.play:1: \"-2\" is not a whole number"},
        {"repeat 1.5\nend", "F/main.play:1: \"1.5\" is not a whole number"},
        {"repeat 100001\nend", "F/main.play:1: \"100001\" is not a whole number"},
        {"repeat\nend", "F/main.play:1: a number of times is missing"},
        {"repeat 2 3\nend", "F/main.play:1: \"3\" is one word too many"},
        {"wait 1\nrepeat 2\nwait 1\n", "F/main.play:2: the repeat has no end"},
        {"repeat 2\n  repeat 3\n    wait 1\n  end\n", "F/main.play:1: the repeat has no end"},
        {"repeat 2\nwait 1\nend\nend", "F/main.play:4: there is no repeat to end"},
        {"end now", "F/main.play:1: \"now\" is one word too many"},
        // Lines keep their numbers in the file, past repeats and calls.
        {"repeat 2\n# a comment\n\nwait 1\nend\ncall parts/fine.play\nwait soon", "F/main.play:7: \"soon\" is not"},
        {"wait 1\ncall parts/missing.play", "F/main.play:2: F/parts/missing.play: the script cannot be read"},
        {"call", "F/main.play:1: a file is missing"},
        {"call parts/wrong.play",
         "F/parts/wrong.play:2: there is no command \"frobnicate\"\ncalled from F/main.play:1"},
        {"wait 1\ncall parts/deep.play",
         "F/parts/wrong.play:2: there is no command \"frobnicate\"\ncalled from F/parts/deep.play:1\ncalled from "
         "F/main.play:2"},
        {"call main.play", "F/main.play:1: F/main.play is called again while it runs"},
        {"call parts/../main.play", "F/main.play:1: F/main.play is called again while it runs"},
        {"call parts/ping.play",
         "F/parts/pong.play:1: F/parts/ping.play is called again while it runs, which would never end\n"
         "called from F/parts/ping.play:2\ncalled from F/main.play:1"},
    };
    for (const auto& each : cases) {
        const ScriptFiles files{{"main.play", each.main},
                                {"parts/fine.play", "wait 1\n"},
                                {"parts/wrong.play", "wait 1\nfrobnicate\n"},
                                {"parts/deep.play", "call wrong.play\n"},
                                {"parts/ping.play", "wait 1\ncall pong.play\n"},
                                {"parts/pong.play", "call ping.play\n"}};
        std::string error;
        try {
            files.Read("main.play");
        } catch (const ScriptError& wrong) {
            error = wrong.what();
        }
        std::string expected = each.error;
        const std::string folder = files.Path("");
        for (auto at = expected.find("F/"); at != std::string::npos; at = expected.find("F/", at + folder.size()))
            expected.replace(at, 2, folder);
        EXPECT_THAT(error, HasSubstr(expected)) << each.main;
    }
}

class PlaytestScriptRun : public EngineTest {};

// Repeats nest, and a called file runs where it is called, found from the folder of the file that calls it.
TEST_F(PlaytestScriptRun, RepeatsNestAndCalledFilesRunInPlace) {
    const ScriptFiles files{
        {"main.play", "repeat 3\n  repeat 2\n    wait 0.25\n  end\n  wait 0.5\nend\ncall parts/outer.play\n"},
        {"parts/outer.play", "repeat 2\n  call inner.play\nend\n"},
        {"parts/inner.play", "wait 1\n"}};
    files.Read("main.play").Run(simulation);
    EXPECT_DOUBLE_EQ(simulation.PlayedSeconds(), 3 * (2 * 0.25 + 0.5) + 2 * 1);
}

// A failure names the called file and its line, the calls that led there and the round of the repeat.
TEST_F(PlaytestScriptRun, AFailureInACalledFileNamesItAndTheWayThere) {
    const ScriptFiles files{{"main.play", "wait 0.5\nrepeat 3\n  call parts/check.play\nend\n"},
                            {"parts/check.play", "wait 1\nexpect-log second round\n"}};
    const Script script = files.Read("main.play");
    std::string failure;
    try {
        script.Run(simulation);
    } catch (const Failure& failed) {
        failure = failed.what();
    }
    EXPECT_THAT(failure, testing::StartsWith(files.Path("parts/check.play") + ":2: the log lacks \"second round\"\n" +
                                             "called from " + files.Path("main.play") + ":3\n" +
                                             "in round 1 of 3 of the repeat at " + files.Path("main.play") + ":2\n"));
    EXPECT_DOUBLE_EQ(simulation.PlayedSeconds(), 1.5);
}

}  // namespace
}  // namespace playtest
