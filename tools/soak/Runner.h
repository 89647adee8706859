#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace soak {

// One kind of ordeal. Its cases are numbered, and the same number always plays out the same way.
struct Check {
    std::string name;
    // Throws when the game did not stand up to it.
    void (*run)(int number);
    int cases;
    // A case that uses more processor time than this has hung.
    int processorSeconds;
};

// Runs each case in a process of its own, several at once, so that a crash or a hang costs only that case.
// Prints the output of those that fail and the sum of the tallies, and answers how many failed.
int RunCases(const Check& check, int firstCase, int jobs);

// Adds to a figure in the check's summary.
void Tally(std::string_view what, double amount = 1);

// Throws playtest::Failure.
void Expect(bool holds, const std::string& otherwise);

}  // namespace soak
