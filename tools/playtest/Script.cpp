#include "playtest/Script.h"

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
    explicit Words(std::string_view line) : rest(line) { SkipBlanks(); }

    bool AtEnd() const { return rest.empty(); }

    // A quoted text is one word, and keeps its quotes.
    std::string Next(std::string_view what) {
        if (AtEnd()) throw ScriptError(fmt::format("{} is missing", what));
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
        if (!number || !(*number >= 0 && *number < 1e10))
            throw ScriptError(fmt::format("\"{}\" is not {}", word, what));
        return *number;
    }

    double Seconds() { return Number("a number of seconds"); }
    double SecondsOrZero() { return AtEnd() ? 0 : Seconds(); }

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
        if (rest.starts_with('#')) rest = {};
    }

    std::string_view rest;
};

void Expect(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

// "x,y" counts pixels from the top left, as in a screenshot.
Vec2 Locate(std::string_view target) {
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

Step Restart(void (Simulation::*stop)(), double seconds) {
    return [=](Simulation& s) {
        (s.*stop)();
        s.Skip(seconds);
        s.Launch();
    };
}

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

Step ParseInput(std::string_view command, Words& words) {
    if (command == "back") return [](Simulation& s) { s.PressKey(Key::Back); };
    if (command == "type") return [text = words.Text()](Simulation& s) { s.Type(text); };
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

Step Parse(Words words) {
    const std::string command = words.Next("a command");
    for (const auto parse : {ParseInput, ParseExpectation, ParseObservation, ParseDevice}) {
        Step step = parse(command, words);
        if (step && !words.AtEnd()) throw ScriptError(fmt::format("\"{}\" is one word too many", words.Next("")));
        if (step) return step;
    }
    throw ScriptError(fmt::format("there is no command \"{}\"", command));
}

}  // namespace

Script::Script(std::string scriptName, std::string_view text) : name(std::move(scriptName)) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        try {
            if (const Words words(line); !words.AtEnd()) lines.push_back({number, Parse(words)});
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

void Script::Run(Simulation& simulation) const {
    for (const Line& line : lines) {
        try {
            line.run(simulation);
            if (!simulation.Options().keepGoing) RequireNoErrors(simulation);
        } catch (const Failure& failure) {
            const std::string screen = simulation.IsOpen() ? Sight::Describe() : "";
            throw Failure(fmt::format("{}:{}: {}\nOn screen:\n{}", name, line.number, failure.what(), screen));
        }
    }
}

void RequireNoErrors(Simulation& simulation) {
    const std::vector<std::string> errors = simulation.TakeErrors();
    Expect(errors.empty(), fmt::format("unexpected error lines:\n{}", fmt::join(errors, "\n")));
}

}  // namespace playtest
