/*
 * Runs the cases of a check side by side, each in a forked process with its own folder, limits and
 * output file, so that a crash or hang costs one case. The child reports through its exit status
 * and its output: Expect throws, which ends in a failing status, and Tally prints marked lines.
 * The parent waits for children, adds up their tallies and prints the output of those that failed.
 */
#include "soak/Runner.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <sstream>

#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "playtest/Simulation.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTallyMark = "tally ";
constexpr int kLinesShown = 60;

using Tallies = std::map<std::string, double>;

// Must never return, or the child would carry on with the parent's loop.
[[noreturn]] void RunInChild(const Check& check, int number, const fs::path& folder) {
    // Whatever the case leaves behind goes with this folder, even after a crash.
    setenv("TMPDIR", folder.c_str(), 1);
    const engine::FileDescriptor output(folder / "output", O_WRONLY | O_CREAT | O_APPEND);
    dup2(output.Get(), STDOUT_FILENO);
    dup2(output.Get(), STDERR_FILENO);
    // Counts processor time, not time asleep. Reaching it raises SIGXCPU, which Ending reports as
    // hung.
    const rlimit patience{static_cast<rlim_t>(check.processorSeconds), RLIM_INFINITY};
    setrlimit(RLIMIT_CPU, &patience);
#ifndef ISLEKEEP_SANITIZE
    // The address sanitizer needs terabytes of addresses, and has a limit of its own.
    const rlimit memory{rlim_t{3} << 30, RLIM_INFINITY};
    // Beyond 3 GiB of addresses an allocation fails, which normally ends the case with an
    // exception.
    setrlimit(RLIMIT_AS, &memory);
#endif
    int status = EXIT_SUCCESS;
    try {
        check.run(number);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        status = EXIT_FAILURE;
    }
    // Unlike a return, exit does not destroy the locals inherited from RunCases, so the scratch
    // folder stays for the parent and the other cases.
    std::exit(status);
}

// Adds up the tallies in a case's output, and answers the beginning of the rest.
std::string Digest(const std::string& output, Tallies& tallies) {
    std::istringstream lines(output);
    std::string rest;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kTallyMark)) {
            const std::size_t space = line.find(' ', kTallyMark.size());
            // "tally 0.25 game hours" adds 0.25 under "game hours"; equal names add up across
            // cases. Tallies count even beyond the lines shown.
            tallies[line.substr(space + 1)] += std::stod(line.substr(kTallyMark.size()));
        } else if (++count <= kLinesShown) {
            rest += fmt::format("    {:.300}\n", line);
        }
    }
    return rest;
}

std::string Ending(int status) {
    if (!WIFSIGNALED(status)) return "failed";
    return WTERMSIG(status) == SIGXCPU ? "hung" : fmt::format("crashed ({})", strsignal(WTERMSIG(status)));
}

}  // namespace

int RunCases(const Check& check, int firstCase, int jobs) {
    const auto start = std::chrono::steady_clock::now();
    const engine::TemporaryFolder scratch;
    const auto folderOf = [&](int number) { return scratch.Path() / std::to_string(number); };
    std::map<pid_t, int> running;
    Tallies tallies;
    int failures = 0;

    for (int next = firstCase, end = firstCase + check.cases; next < end || !running.empty();) {
        // Text still in the buffer would be copied by fork and printed by the child as well.
        std::fflush(stdout);
        // Fills the free places first and waits only when none is left or no case remains, so jobs
        // must be at least 1.
        if (next < end && std::ssize(running) < jobs) {
            fs::create_directory(folderOf(next));
            const pid_t child = fork();
            if (child < 0) throw std::runtime_error("no process could be started");
            if (child == 0) RunInChild(check, next, folderOf(next));
            running[child] = next++;
            continue;
        }
        int status = 0;
        const auto ended = running.extract(wait(&status));
        // Skips a process that is not one of the cases.
        if (!ended) continue;
        const int number = ended.mapped();
        const std::string output = Digest(engine::ReadFile(folderOf(number) / "output").value_or(""), tallies);
        std::error_code ignored;
        fs::remove_all(folderOf(number), ignored);
        if (status == 0) continue;
        ++failures;
        fmt::print("{} case {} {}:\n{}", check.name, number, Ending(status), output);
    }

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("{}: {} of {} cases passed in {:.0f} s", check.name, check.cases - failures, check.cases, took.count());
    for (const auto& [what, amount] : tallies) fmt::print(", {:g} {}", amount, what);
    fmt::print("\n");
    return failures;
}

void Tally(std::string_view what, double amount) {
    fmt::print("{}{} {}\n", kTallyMark, amount, what);
    // Flushed at once, so that a later crash does not lose the tally.
    std::fflush(stdout);
}

// The message is built even when the condition holds, so callers must be able to form it in either
// case.
void Expect(bool holds, const std::string& otherwise) {
    if (!holds) throw playtest::Failure(otherwise);
}

}  // namespace soak
