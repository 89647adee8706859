/*
 * Reads playtest scripts and runs them. Reading turns each command into a step, a function that
 * owns its arguments, and puts the steps in blocks that nest for repeats and called files, so
 * faults of wording come out before anything runs. Running walks the blocks in order and hands
 * each step the simulation. ScriptError stands for a fault in the text and Failure for a step that
 * did not hold; both gather the file, the line and the calls that led there on their way out.
 */
#include "playtest/Script.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/text/NumberText.h"
#include "game/persistence/SaveInspection.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"

namespace playtest {
namespace {

using namespace engine;
using Step = std::function<void(Simulation&)>;

// The rest of a script line, taken word by word.
class Words {
public:
    // Only a view of the line is kept, so the line must outlive this object. Words are handed out
    // as strings of their own, which steps can keep.
    explicit Words(std::string_view line) : rest(line) { SkipBlanks(); }

    bool AtEnd() const { return rest.empty(); }

    // A quoted text is one word, and keeps its quotes.
    std::string Next(std::string_view what) {
        if (AtEnd()) throw ScriptError(fmt::format("{} is missing", what));
        // The index of the word's last character. In "wait 2" the space is at 4, so end is 3 and
        // the word is the first four characters. A quoted word ends at its second quote, whatever
        // blanks lie between.
        const auto end = rest.front() == '"' ? rest.find('"', 1) : std::min(rest.find(' '), rest.size()) - 1;
        if (end == std::string_view::npos) throw ScriptError("a closing quote is missing");
        std::string word(rest.substr(0, end + 1));
        rest.remove_prefix(end + 1);
        SkipBlanks();
        return word;
    }

    double Number(std::string_view what) {
        const std::string word = Next(what);
        const std::optional<double> number = ParseDouble(word);
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too.
        if (!number || !(*number >= 0 && *number < 1e10))
            throw ScriptError(fmt::format("\"{}\" is not {}", word, what));
        return *number;
    }

    double Seconds() { return Number("a number of seconds"); }
    double SecondsOrZero() { return AtEnd() ? 0 : Seconds(); }

    // Takes all that is left of the line, so a # after the first word belongs to the text and
    // starts no comment. One pair of quotes around the whole is dropped, which lets a text be
    // empty or begin with #.
    std::string Text() {
        if (AtEnd()) throw ScriptError("a text is missing");
        std::string_view text = std::exchange(rest, {});
        while (text.ends_with(' ')) text.remove_suffix(1);
        const bool quoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
        return std::string(quoted ? text.substr(1, text.size() - 2) : text);
    }

private:
    void SkipBlanks() {
        while (rest.starts_with(' ') || rest.starts_with('\t')) rest.remove_prefix(1);
        // This runs only where a word may begin, so # starts a comment there but is an ordinary
        // character inside a word.
        if (rest.starts_with('#')) rest = {};
    }

    std::string_view rest;
};

void Expect(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

// "x,y" counts pixels from the top left, as in a screenshot.
Vec2 Locate(std::string_view target) {
    // The engine counts y from the bottom: on a screen 1920 high, "100,200" becomes (100, 1720). A
    // target with a comma but without two numbers around it is looked up as an object instead.
    if (const auto comma = target.find(','); comma != std::string_view::npos) {
        const auto x = ParseFloat(target.substr(0, comma));
        const auto y = ParseFloat(target.substr(comma + 1));
        if (x && y) return {*x, Screen::Size().y - *y};
    }
    const Ref<Object> object = Sight::Find(target);
    Expect(object, fmt::format("{} is not visible", target));
    return Sight::PointOf(*object);
}

std::string Saved(const std::string& key) {
    const std::optional<std::string> entry = game::DescribeSaveEntry(key);
    Expect(entry.has_value(), fmt::format("nothing is saved under {}", key));
    return entry.value_or("");
}

// Makes a step that stops the game in the given way, lets the time pass while it is stopped, and
// launches it again.
Step Restart(void (Simulation::*stop)(), double seconds) {
    return [=](Simulation& s) {
        (s.*stop)();
        s.Skip(seconds);
        s.Launch();
    };
}

// The seconds come first, then the options in any order until the line ends.
Step ParseAutoplay(Words& words) {
    AutoplayGoal goal{words.Seconds()};
    while (!words.AtEnd()) {
        const std::string option = words.Next("an option");
        if (option == "until-wave")
            goal.untilWave = TruncateToInt(words.Number("a wave"));
        else if (option == "lazy")
            goal.lazy = true;
        else if (option == "journal")
            goal.journal = true;
        else
            throw ScriptError(fmt::format("autoplay has no option \"{}\"", option));
    }
    return [goal](Simulation& s) { fmt::print("{}\n", Autoplay(s, goal).ToString()); };
}

// A null step means that the command is not one of these. No word may be taken in that case, since
// the next parser gets the same words.
Step ParseInput(std::string_view command, Words& words) {
    if (command == "back") return [](Simulation& s) { s.PressKey(Key::Back); };
    if (command == "type") return [text = words.Text()](Simulation& s) { s.Type(text); };
    // The target is kept as text and located when the step runs, because what is on screen is not
    // known while reading.
    if (command == "tap") return [target = words.Next("a target")](Simulation& s) { s.Tap(Locate(target)); };
    if (command == "drag") {
        const std::string from = words.Next("a target");
        return [from, to = words.Next("a second target")](Simulation& s) { s.Drag(Locate(from), Locate(to)); };
    }
    if (command == "autoplay") return ParseAutoplay(words);
    if (command == "monkey") return [seconds = words.Seconds()](Simulation& s) { PlayAtRandom(s, seconds); };
    return nullptr;
}

Step ParseExpectation(std::string_view command, Words& words) {
    if (command == "expect") {
        const std::string target = words.Next("a target");
        // Without a number the wait is zero seconds.
        return [target, seconds = words.SecondsOrZero()](Simulation& s) {
            Expect(s.WaitUntil([&] { return Sight::Find(target) != nullptr; }, seconds), target + " is not visible");
        };
    }
    if (command == "expect-no")
        return [target = words.Next("a target")](Simulation&) { Expect(!Sight::Find(target), target + " is visible"); };
    if (command == "expect-saved") {
        const std::string key = words.Next("a key");
        return [key, text = words.Text()](Simulation&) {
            const std::string entry = Saved(key);
            // An empty text is found in every entry, so "" checks only that something is saved
            // under the key.
            Expect(entry.find(text) != std::string::npos, fmt::format("{} lacks \"{}\":\n{}", key, text, entry));
        };
    }
    if (command == "expect-log")
        return [text = words.Text()](Simulation& s) {
            Expect(s.LogHolds(text), fmt::format("the log lacks \"{}\"", text));
        };
    if (command == "allow") return [text = words.Text()](Simulation& s) { s.Allow(text); };
    return nullptr;
}

Step ParseObservation(std::string_view command, Words& words) {
    if (command == "look") return [](Simulation&) { fmt::print("{}", Sight::Describe()); };
    if (command == "saved") return [key = words.Next("a key")](Simulation&) { fmt::print("{}\n", Saved(key)); };
    if (command == "shot") return [file = words.Text()](Simulation& s) { s.Screenshot(file); };
    if (command != "trace") return nullptr;
    const std::string state = words.Next("on or off");
    // Checked while reading, so a wrong word is a fault of the script and not a failure in the
    // middle of play.
    if (state != "on" && state != "off") throw ScriptError("on or off is expected");
    return [on = state == "on"](Simulation& s) { s.SetTrace(on); };
}

Step ParseDevice(std::string_view command, Words& words) {
    if (command == "wait") return [seconds = words.Seconds()](Simulation& s) { s.Wait(seconds); };
    if (command == "away") return [seconds = words.Seconds()](Simulation& s) { s.Away(seconds); };
    if (command == "relaunch") return Restart(&Simulation::Quit, words.SecondsOrZero());
    if (command == "kill") return Restart(&Simulation::Kill, words.SecondsOrZero());
    if (command != "ads") return nullptr;
    const auto answer = platform::ParseVideoAnswer(words.Next("an answer"));
    if (!answer) throw ScriptError("reward, cancel, fail or offline is expected");
    return [given = *answer](Simulation& s) { s.SetVideoAnswer(given); };
}

void NothingMore(Words& words) {
    if (!words.AtEnd()) throw ScriptError(fmt::format("\"{}\" is one word too many", words.Next("")));
}

// Tries each group of commands until one gives a step. Leftover words are refused here, so the
// separate parsers need not check for them.
Step Parse(const std::string& command, Words& words) {
    for (const auto parse : {ParseInput, ParseExpectation, ParseObservation, ParseDevice}) {
        if (Step step = parse(command, words)) {
            NothingMore(words);
            return step;
        }
    }
    throw ScriptError(fmt::format("there is no command \"{}\"", command));
}

constexpr int kMostRounds = 100000;

int Times(Words& words) {
    const std::string word = words.Next("a number of times");
    const std::optional<double> times = ParseDouble(word);
    // The range is tested first, which refuses NaN and ensures that the number fits an int. Then
    // 1.5 falls out because its floor is 1.
    if (!times || !(*times >= 1 && *times <= kMostRounds) || *times != std::floor(*times))
        throw ScriptError(fmt::format("\"{}\" is not a whole number of times from 1 to {}", word, kMostRounds));
    return TruncateToInt(*times);
}

// Words keep their quotes, so a file name with blanks has to be stripped of them before it can
// serve as a path.
std::string Unquoted(std::string word) {
    if (word.size() > 1 && word.starts_with('"') && word.ends_with('"')) return word.substr(1, word.size() - 2);
    return word;
}

// A called file is found from the folder of the script that calls it.
std::string CalledFile(const std::string& caller, const std::string& file) {
    // "inner.play" called from "parts/outer.play" gives "parts/inner.play". An absolute path
    // replaces the caller's folder, and a script from standard input, named "-", has none, so its
    // calls start from the working directory.
    return (std::filesystem::path(caller).parent_path() / file).lexically_normal().string();
}

// The same for every spelling of a file's path.
std::string Identity(const std::string& file) {
    // Resolves links and dots even if the end of the path does not exist. On an error the path
    // serves as it was given.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(file, error);
    return error ? file : path.string();
}

// A fault in a called file, whose text already names that file and line.
class CalledError : public ScriptError {
public:
    using ScriptError::ScriptError;
};

}  // namespace

Script::Script(std::string name, std::string_view text) {
    // The script itself is the first entry, so a call that leads back to it is caught.
    std::vector<std::string> calling{Identity(name)};
    file = Read(std::move(name), text, calling);
}

Script::Block Script::Read(std::string name, std::string_view text, std::vector<std::string>& calling) {
    Block block{std::move(name), {}};
    // The repeats still open, innermost last, with the lines they began on.
    std::vector<std::pair<Block*, int>> open{{&block, 0}};
    std::istringstream stream{std::string(text)};
    int number = 0;
    const auto error = [&](std::string_view what) {
        return ScriptError(fmt::format("{}:{}: {}", block.name, number, what));
    };
    // The innermost open block receives each line. The first entry of open is the file's own
    // block, so a size of 1 means that no repeat is open.
    for (std::string written; std::getline(stream, written);) {
        ++number;
        Words words(written);
        if (words.AtEnd()) continue;
        // Refers to the block's own list and not to open, so it stays valid when a repeat makes
        // open grow, and the repeat's line still goes to the outer block.
        std::vector<Line>& lines = open.back().first->lines;
        try {
            const std::string command = words.Next("a command");
            if (command == "repeat") {
                const int times = Times(words);
                NothingMore(words);
                auto body = std::make_shared<Block>(Block{block.name, {}});
                // The pointer is taken before body is moved into the line. The block lives on the
                // heap, so it keeps its address when the list of lines grows.
                open.emplace_back(body.get(), number);
                lines.push_back({number, nullptr, std::move(body), times});
            } else if (command == "end") {
                NothingMore(words);
                if (open.size() == 1) throw ScriptError("there is no repeat to end");
                open.pop_back();
            } else if (command == "call") {
                const std::string file = CalledFile(block.name, Unquoted(words.Next("a file")));
                NothingMore(words);
                // The called file is read in full here, so its faults show up before the first
                // step runs.
                lines.push_back({number, nullptr, std::make_shared<const Block>(Call(file, calling)), 1, true});
            } else {
                lines.push_back({number, Parse(command, words)});
            }
        } catch (const CalledError& called) {
            throw ScriptError(fmt::format("{}\ncalled from {}:{}", called.what(), block.name, number));
        } catch (const ScriptError& wrong) {
            throw error(wrong.what());
        }
    }
    if (open.size() > 1) {
        // Blames the line where the innermost open repeat began, not the last line read.
        number = open.back().second;
        throw error("the repeat has no end");
    }
    return block;
}

Script::Block Script::Call(const std::string& file, std::vector<std::string>& calling) {
    const std::string identity = Identity(file);
    // This test and the reading of the file stand outside the try, so their errors stay plain
    // ScriptErrors and are reported at the line of the call. Only faults inside the called text
    // become CalledErrors.
    if (algo::Count(calling, identity) > 0)
        throw ScriptError(fmt::format("{} is called again while it runs, which would never end", file));
    const std::string text = ReadScript(file);
    calling.push_back(identity);
    try {
        Block called = Read(file, text, calling);
        // Taken off again once read, so a file may be called many times in a row but not from
        // within itself. After a fault the list is left as it is, because the whole reading is
        // given up.
        calling.pop_back();
        return called;
    } catch (const ScriptError& wrong) {
        throw CalledError(wrong.what());
    }
}

void Script::Run(Simulation& simulation) const {
    Run(file, simulation, "");
}

// Callers holds the way to this block, innermost first, and is empty for the main file.
void Script::Run(const Block& block, Simulation& simulation, const std::string& callers) {
    for (const Line& line : block.lines) {
        // A line with a body is a repeat or a call and has no step of its own. A call goes round
        // once.
        if (line.body) {
            const std::string where = fmt::format("{}:{}", block.name, line.number);
            for (int round = 1; round <= line.times; ++round) {
                const std::string inner =
                    line.call ? fmt::format("\ncalled from {}", where)
                              : fmt::format("\nin round {} of {} of the repeat at {}", round, line.times, where);
                // Outside the try below, so a failure gets its place and the screen just once, at
                // the step where it arose, and passes through the outer blocks unchanged.
                Run(*line.body, simulation, inner + callers);
            }
            continue;
        }
        try {
            line.run(simulation);
            // Checked after each step, so that an error line is reported at the step that brought
            // it about.
            if (!simulation.Options().keepGoing) RequireNoErrors(simulation);
        } catch (const Failure& failure) {
            // A step can fail while the game is closed, and then there is no screen to describe.
            const std::string screen = simulation.IsOpen() ? Sight::Describe() : "";
            throw Failure(
                fmt::format("{}:{}: {}{}\nOn screen:\n{}", block.name, line.number, failure.what(), callers, screen));
        }
    }
}

std::string ReadScript(const std::string& file) {
    std::ifstream stream(file);
    // For "-" the stream's state does not matter, since standard input is read in its place.
    if (file != "-" && !stream) throw ScriptError(file + ": the script cannot be read");
    std::ostringstream text;
    text << (file == "-" ? std::cin.rdbuf() : stream.rdbuf());
    return text.str();
}

void RequireNoErrors(Simulation& simulation) {
    const std::vector<std::string> errors = simulation.TakeErrors();
    Expect(errors.empty(), fmt::format("unexpected error lines:\n{}", fmt::join(errors, "\n")));
}

}  // namespace playtest
