/*
 * Starts the built programs as child processes and judges them by what can be seen from outside:
 * the marks that a preloaded probe writes to a pipe, the figures in /proc and the processor clock.
 * A `Process` owns one child from its start to its killing, so a benchmark ends its programs
 * simply by leaving the scope. The benchmarks set the game beside a bare SDL window started the
 * same way, or follow the playtest program until it ends.
 */
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "Measures.h"
#include "engine/storage/Files.h"

// The real programs, measured from outside.
namespace {

using namespace std::chrono_literals;
using engine::TemporaryFolder;

// A program running with the frame probe in it.
class Process {
public:
    // Takes the words by value, because the argument array points into them and must end in a
    // null.
    explicit Process(std::vector<std::string> words) {
        std::array<int, 2> ends{};
        // Both ends close by themselves in the child. The copy made below as descriptor 3 does not
        // inherit that flag, so it is the one the probe can write to.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe could be made");
        frames = ends[0];
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        setenv("LD_PRELOAD", ISLEKEEP_FRAME_PROBE, 1);
        // Zero keeps a driver that the caller's environment already names, whereas the probe above
        // replaces any earlier value.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, ends[1], 3);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // Reports failure by its return value, not by errno, and does not search PATH, so the
        // first word has to be a path.
        const int error = posix_spawn(&id, arguments[0], &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // While this end stayed open here, the pipe would never report its end, and a wait on a
        // program that has died would last its full patience.
        close(ends[1]);
        if (error != 0) throw std::runtime_error(words[0] + " could not be started");
    }
    // Two copies would kill and reap the same child and close the same descriptor twice.
    Process(const Process&) = delete;

    // Killing comes first, or the wait would last until the program ended by itself. Until it is
    // reaped its id cannot pass to another process, so the signal cannot hit a stranger.
    ~Process() {
        Signal(SIGKILL);
        waitpid(id, nullptr, 0);
        close(frames);
    }

    void Signal(int number) const { kill(id, number); }

    // False when none comes in that time.
    bool AwaitFrame(std::chrono::milliseconds patience = 30s) const {
        pollfd waiting{frames, POLLIN, 0};
        char mark = 0;
        // Takes one byte for one frame. Marks not yet read stay in the pipe and are met by later
        // calls.
        return poll(&waiting, 1, static_cast<int>(patience.count())) == 1 && read(frames, &mark, 1) == 1;
    }

    // Counts marks as they are read, including any that were waiting beforehand. The last wait may
    // run up to 100 ms past the end.
    int CountFrames(std::chrono::seconds time) const {
        int count = 0;
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;)
            count += AwaitFrame(100ms);
        return count;
    }

    // Zero once the program has ended.
    double PeakMegabytes() const {
        constexpr std::string_view kLabel = "VmHWM:";
        const std::string status = engine::ReadFile(fmt::format("/proc/{}/status", id)).value_or("");
        const std::size_t at = status.find(kLabel);
        // The kernel gives kilobytes: from "VmHWM: 204800 kB" stod skips the blanks, stops at the
        // unit and yields 204800, which makes 200.
        return at == std::string::npos ? 0 : std::stod(status.substr(at + kLabel.size())) / 1024;
    }

    // Sums all threads of the program since its start, so callers take the difference of two
    // readings.
    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec used{};
        clock_getcpuclockid(id, &clock);
        clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    pid_t id = 0;
    int frames = -1;
};

std::vector<std::string> GameIn(const TemporaryFolder& data) {
    return {ISLEKEEP_PROGRAM, "--size", "540x960", "--data-dir", data.Path()};
}

double SecondsToFirstFrame(const std::vector<std::string>& words) {
    // Declared outside the timed body, so that killing and reaping the program is not part of the
    // time.
    std::optional<Process> process;
    return bench::SecondsOf([&] {
        if (!process.emplace(words).AwaitFrame()) throw std::runtime_error(words[0] + " showed no frame");
    });
}

void StartToFirstFrame(benchmark::State& state) {
    const TemporaryFolder data;
    bench::LateGame(data.Path());
    double game = 0;
    double bare = 0;
    for ([[maybe_unused]] const auto start : state) {
        const double seconds = SecondsToFirstFrame(GameIn(data));
        state.SetIterationTime(seconds);
        game += seconds;
        bare += SecondsToFirstFrame({ISLEKEEP_BARE_WINDOW});
    }
    state.counters["times bare SDL"] = game / bare;
}
BENCHMARK(StartToFirstFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void MemoryWithoutWindow(benchmark::State& state) {
    const TemporaryFolder data;
    const std::string now = bench::LateGame(data.Path()).now.ToXml();
    const std::string script = data.Path() / "script";
    engine::WriteFileAtomically(script, "autoplay 600\nmonkey 600\n");
    double peak = 0;
    for ([[maybe_unused]] const auto run : state) {
        const Process playtest({ISLEKEEP_PLAYTEST, "--data-dir", data.Path(), "--now", now, script});
        // The peak only ever rises, so a look every 10 ms misses at most the growth since the last
        // one. The starting 1 lets the first look happen, and the zero of an ended program stops
        // the loop.
        for (double seen = 1; seen > 0; std::this_thread::sleep_for(10ms))
            peak = std::max(peak, seen = playtest.PeakMegabytes());
    }
    state.counters["MB"] = peak;
}
BENCHMARK(MemoryWithoutWindow)->Iterations(1)->Unit(benchmark::kSecond);

void InWindowThenMinimised(benchmark::State& state) {
    constexpr auto kWatched = 5s;
    const TemporaryFolder data;
    bench::LateGame(data.Path());
    for ([[maybe_unused]] const auto run : state) {
        const Process game(GameIn(data));
        const Process bare({ISLEKEEP_BARE_WINDOW});
        const Process drawing({ISLEKEEP_BARE_WINDOW, "--picture"});
        game.CountFrames(3 * kWatched);
        // Against a bare window that only clears, as ever, so that the figure compares across versions; and against
        // one that draws a picture, since drawing any at all makes the driver bring in its compiler.
        state.counters["MB over bare SDL"] = game.PeakMegabytes() - bare.PeakMegabytes();
        state.counters["MB over drawing SDL"] = game.PeakMegabytes() - drawing.PeakMegabytes();

        game.Signal(SIGUSR1);
        // This count is thrown away: it empties the pipe of earlier marks and gives the game time
        // to settle before the measured stretch.
        game.CountFrames(2s);
        const double before = game.ProcessorSeconds();
        state.counters["frames minimised"] = game.CountFrames(kWatched);
        // Per cent of one processor: 0.25 s used in the 5 s watched gives 5.
        state.counters["% CPU minimised"] = 100 * (game.ProcessorSeconds() - before) / kWatched.count();
    }
}
BENCHMARK(InWindowThenMinimised)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
