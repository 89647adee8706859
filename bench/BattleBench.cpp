#include "BusiestBattle.h"
#include "Measures.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "game/base/BaseGameController.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Autoplay.h"

#include <thread>

namespace {

using namespace game;

// Apart, so that a profiler can be told to watch only the steady frames.
[[gnu::noinline]] void StepFrames(benchmark::State& state, playtest::Simulation& simulation) {
    for ([[maybe_unused]] const auto frame : state) simulation.Frame();
}

void BusiestBattle(benchmark::State& state) {
    playtest::Simulation simulation;
    bench::StartBusiestBattle(simulation);
    if (PartsOf(*HubControls::Current()).run.GameOnHoldOrTutorial())
        return state.SkipWithError(playtest::Sight::Describe().c_str());

    const std::size_t before = bench::Allocations();
    StepFrames(state, simulation);
    // Read before the counters below, whose entries allocate.
    const std::size_t allocations = bench::Allocations() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["creeps"] = PartsOf(*HubControls::Current()).levelManager->enemies->ActiveCount();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["times_real_time"] = {frames * playtest::Simulation::kFrameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(BusiestBattle)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// The same battle with the frames spaced as the real loop spaces them, so that each starts with caches that
// other work has filled meanwhile. The time is that of the frame alone.
void BusiestBattleColdCache(benchmark::State& state) {
    constexpr auto kPause = std::chrono::milliseconds(15);
    playtest::Simulation simulation;
    bench::StartBusiestBattle(simulation);
    if (PartsOf(*HubControls::Current()).run.GameOnHoldOrTutorial())
        return state.SkipWithError(playtest::Sight::Describe().c_str());

    double busy = 0;
    for ([[maybe_unused]] const auto frame : state) {
        std::this_thread::sleep_for(kPause);
        const double seconds = bench::SecondsOf([&] { simulation.Frame(); });
        state.SetIterationTime(seconds);
        busy += seconds;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["times_real_time"] = frames * playtest::Simulation::kFrameSeconds / busy;
}
BENCHMARK(BusiestBattleColdCache)->Iterations(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

// How the cost of a frame grows with the crowd: compare the two per-frame times.
void BusiestBattleOfCreeps(benchmark::State& state) {
    playtest::Simulation simulation;
    bench::StartBusiestBattle(simulation, static_cast<int>(state.range(0)));
    if (PartsOf(*HubControls::Current()).run.GameOnHoldOrTutorial())
        return state.SkipWithError(playtest::Sight::Describe().c_str());

    StepFrames(state, simulation);
    state.counters["creeps"] = PartsOf(*HubControls::Current()).levelManager->enemies->ActiveCount();
}
BENCHMARK(BusiestBattleOfCreeps)->ArgName("creeps")->Arg(30)->Arg(300)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BusiestBattleDrawn(benchmark::State& state) {
    playtest::Simulation simulation;
    bench::StartBusiestBattle(simulation);
    bench::MeasureDrawnFrames(state, simulation, [&] { simulation.Frame(); });
}
BENCHMARK(BusiestBattleDrawn)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The walk over the busiest battle's scene that lists what a frame draws, back to front, as each drawn frame makes
// it; the battle goes on between the walks, as it does between frames.
void BusiestBattleDrawOrder(benchmark::State& state) {
    playtest::Simulation simulation;
    bench::StartBusiestBattle(simulation);
    engine::DrawOrder order;
    std::size_t items = 0;
    for ([[maybe_unused]] const auto frame : state) {
        simulation.Frame();
        state.SetIterationTime(
            bench::SecondsOf([&] { items = order.CollectShown(engine::Camera::MainView()).size(); }));
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BusiestBattleDrawOrder)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same walk with the caches filled by other work first, as a page's frame finds them after the browser's own
// work between frames: there the walk waits on memory far more than it computes.
void BusiestBattleDrawOrderColdCache(benchmark::State& state) {
    // Larger than the last level of cache.
    constexpr std::size_t kOtherWork = std::size_t{64} << 20;
    playtest::Simulation simulation;
    bench::StartBusiestBattle(simulation);
    engine::DrawOrder order;
    std::vector<std::uint8_t> other(kOtherWork);
    std::size_t items = 0;
    for ([[maybe_unused]] const auto frame : state) {
        simulation.Frame();
        for (std::size_t at = 0; at < other.size(); at += 64) ++other[at];
        benchmark::ClobberMemory();
        state.SetIterationTime(
            bench::SecondsOf([&] { items = order.CollectShown(engine::Camera::MainView()).size(); }));
    }
    benchmark::DoNotOptimize(other.data());
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BusiestBattleDrawOrderColdCache)->Iterations(500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A new player's first half hour, played by the autoplayer without drawing.
void NaturalPlay(benchmark::State& state) {
    constexpr double kSeconds = 1800;
    for ([[maybe_unused]] const auto run : state) {
        playtest::Simulation simulation;
        simulation.Launch();
        playtest::AutoplayReport report;
        const double taken = bench::SecondsOf([&] { report = playtest::Autoplay(simulation, {kSeconds}); });
        state.counters["times_real_time"] = kSeconds / taken;
        state.counters["wave"] = report.wave;
    }
}
BENCHMARK(NaturalPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
