#pragma once

#include "playtest/Simulation.h"

namespace playtest {

// A script that cannot be understood. The text is `name:line: what is wrong`.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list of commands for a simulation, one to a line; docs/playtest.md has them all. `repeat N` ... `end`
// and `call FILE` are read with the rest, so that a fault anywhere, in a called file too, is found
// before anything runs.
class Script {
public:
    // Throws ScriptError, before anything has run. `name` is the script's file, or any name for a text
    // that has none: a called file is looked for in the folder of the file that calls it.
    Script(std::string name, std::string_view text);

    // Throws Failure, with the line and what was on screen, at the first failed expectation or
    // unexpected error line.
    void Run(Simulation& simulation) const;

private:
    struct Block;
    struct Line {
        int number;
        std::function<void(Simulation&)> run;
        // A repeated block, or the lines of a called file, with how often they run.
        std::shared_ptr<const Block> body;
        int times = 1;
        bool call = false;
    };
    struct Block {
        std::string name;
        std::vector<Line> lines;
    };

    // `calling` holds the files on the way here, outermost first, to refuse a call back into one of them.
    static Block Read(std::string name, std::string_view text, std::vector<std::string>& calling);
    static Block Call(const std::string& file, std::vector<std::string>& calling);
    static void Run(const Block& block, Simulation& simulation, const std::string& callers);

    Block file;
};

// The text of a script file, or of standard input for `-`. Throws ScriptError when it cannot be read.
std::string ReadScript(const std::string& file);

// Throws Failure when there have been error lines that nothing allows.
void RequireNoErrors(Simulation& simulation);

}  // namespace playtest
