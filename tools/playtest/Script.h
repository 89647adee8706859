#pragma once

#include "playtest/Simulation.h"

namespace playtest {

// A script that cannot be understood. The text is `name:line: what is wrong`.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A list of commands for a simulation, one to a line; docs/playtest.md has them all.
class Script {
public:
    // Throws ScriptError, before anything has run.
    Script(std::string name, std::string_view text);

    // Throws Failure, with the line and what was on screen, at the first failed expectation or
    // unexpected error line.
    void Run(Simulation& simulation) const;

private:
    struct Line {
        int number;
        std::function<void(Simulation&)> run;
    };

    std::string name;
    std::vector<Line> lines;
};

// Throws Failure when there have been error lines that nothing allows.
void RequireNoErrors(Simulation& simulation);

}  // namespace playtest
