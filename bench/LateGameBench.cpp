#include "Measures.h"
#include "engine/content/ReadAhead.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "game/base/BaseGameController.h"
#include "game/base/ui/InfoPopup.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "game/world/PlayerController.h"
#include "playtest/Rush.h"
#include "playtest/autoplay/Autoplay.h"

namespace {

using namespace game;

// Until the file is on the disk, as the played game writes it. The counter is the part on the game thread.
void SaveOfLateGame(benchmark::State& state) {
    const TemporaryFolder data;
    playtest::SimulationOptions options = bench::LateGame(data.Path());
    options.durableWrites = true;
    playtest::Simulation simulation(options);
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    BaseGameController& hub = *HubControls::Current();
    Preferences& preferences = Engine::Current().GetPreferences();
    int serial = 0;
    double onGameThread = 0;
    for ([[maybe_unused]] const auto save : state) {
        onGameThread += bench::SecondsOf([&] {
            PartsOf(hub).playerController->SetName(std::to_string(++serial));
            PartsOf(hub).run.SaveAll();
            preferences.WriteIfRequested();
        });
        preferences.WaitForWrites();
    }
    state.counters["ms on game thread"] = {1000 * onGameThread, benchmark::Counter::kAvgIterations};
    if (!preferences.LastWrite().succeeded) state.SkipWithError(preferences.LastWrite().message.c_str());
}
BENCHMARK(SaveOfLateGame)->UseRealTime()->Unit(benchmark::kMillisecond);

// The slowest frame of a screen's first opening. The counter adds the drawing, with the uploading of new
// pictures, up to where the graphics driver takes over; the frames run back to back, and the time until every
// picture is in is wall time.
void OpenScreen(benchmark::State& state, const std::function<void(InfoScript&)>& open) {
    constexpr int kFramesWatched = 30;
    constexpr int kMostFramesWatched = 3000;
    const TemporaryFolder data;
    playtest::SimulationOptions options = bench::LateGame(data.Path());
    options.app.cohort = EnumName(CohortType::StageTournament);
    playtest::Simulation simulation(options);
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    // As the game has done within its first seconds.
    ReadAhead().Work(60);
    const auto screens = [] { return PartsOf(*HubControls::Current()).infoBox; };
    do playtest::Autoplay(simulation, {3, std::numeric_limits<int>::max(), true});
    while (PartsOf(*HubControls::Current()).run.GameOnHold() || screens()->IsShowingInfoPage());
    // No save is to fall among the frames watched.
    PartsOf(*HubControls::Current()).blockSavegame = true;
    Window& window = simulation.GetWindow();
    window.DrawWhole();

    const Renderer& renderer = window.GetRenderer();
    for ([[maybe_unused]] const auto opening : state) {
        double slowest = 0;
        double slowestDrawn = 0;
        std::optional<double> whole;
        const auto start = std::chrono::steady_clock::now();
        // Until the pictures rasterised ahead are all in, so that their uploads count too.
        for (int frame = 0; frame < kFramesWatched || (!whole && frame < kMostFramesWatched); ++frame) {
            window.Present();
            const double step = bench::ThreadSeconds([&] {
                if (frame == 0) open(*screens());
                simulation.Frame();
            });
            slowest = std::max(slowest, step);
            slowestDrawn = std::max(slowestDrawn, step + bench::ThreadSeconds([&] { window.Draw(); }));
            if (!whole && renderer.IsComplete())
                whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.SetIterationTime(slowest);
        state.counters["ms drawn"] = 1000 * slowestDrawn;
        state.counters["ms until whole"] = 1000 * whole.value_or(-1);
    }
    if (!screens()->infoStack) state.SkipWithError("it did not open");
}

[[maybe_unused]] const bool kScreensRegistered = [] {
    const auto add = [](std::string_view name, const std::function<void(InfoScript&)>& open) {
        benchmark::RegisterBenchmark(fmt::format("OpenScreen/{}", name).c_str(), OpenScreen, open)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("Collection", &InfoScript::PushCollection);
    add("Shop", &InfoScript::PushPremiumCurrencyShop);
    add("Crystals", &InfoScript::PushMediumCurrency);
    add("Chest",
        [](InfoScript&) { PartsOf(*HubControls::Current()).playerController->AddLootbox(LootBoxType::Master); });
    using enum LazyScreens;
    for (const LazyScreens screen :
         {GDPR,          OfflineEarningsUI,  Kickstart,     MoneyBoost,     TowerBoost,        AskUsername,
          RateUs,        RetryBoss,          GoalCompleted, MergeReminder,  NewTower,          EnemyAA,
          EnemyAB,       PremiumInfo,        Leaderboard,   EventsUnlocked, EventAnnouncement, MoneyBagUI,
          RouletteBagUI, MediumCurrencyBagUI})
        add(EnumName(screen), [screen](InfoScript& screens) { screens.ResourcedUI().RequestModal(screen); });
    return true;
}();

}  // namespace
