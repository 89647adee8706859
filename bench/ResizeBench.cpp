#include "Measures.h"
#include "playtest/Rush.h"

namespace {

using namespace engine;

// The slowest frame, stepped and drawn, of the window dragged from 540 x 960 to 768 x 1024 a step a frame, held there
// while it settles, and dragged back. It counts the game thread's processor time; the graphics driver's work to
// resize its surface is the same for a bare SDL window.
void ResizeWindow(benchmark::State& state) {
    constexpr int kSteps = 60;
    constexpr int kSettlingFrames = 120;
    const TemporaryFolder data;
    playtest::Simulation simulation(bench::LateGame(data.Path()));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    Window& window = simulation.GetWindow();
    window.Draw();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        simulation.Frame();
        window.Draw();
        window.Present();
    }

    for ([[maybe_unused]] const auto drag : state) {
        double slowest = 0;
        for (int step = 0; step <= 2 * kSteps; ++step) {
            const float share = static_cast<float>(std::min(step, 2 * kSteps - step)) / kSteps;
            const int frames = step == kSteps || step == 2 * kSteps ? kSettlingFrames : 1;
            for (int frame = 0; frame < frames; ++frame) {
                window.Present();
                slowest = std::max(slowest, bench::ThreadSeconds([&] {
                                       Engine::Current().screenSize =
                                           glm::round(glm::mix(Vec2(540, 960), Vec2(768, 1024), share));
                                       simulation.Frame();
                                       window.Draw();
                                   }));
            }
        }
        state.SetIterationTime(slowest);
        state.counters["ms per frame"] = 1000 * slowest;
    }
}
BENCHMARK(ResizeWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
