#include "Measures.h"
#include "engine/content/ReadAhead.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameController.h"
#include "game/core/PlayerController.h"
#include "game/ui/screens/InfoPopup.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "playtest/Rush.h"
#include "playtest/autoplay/Autoplay.h"

namespace {

using namespace game;

void SaveOfLateGame(benchmark::State& state) {
    const TemporaryFolder data;
    playtest::Simulation simulation(bench::LateGame(data.Path()));
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    GameController& hub = *GameController::gameController;
    int serial = 0;
    for ([[maybe_unused]] const auto save : state) {
        hub.playerController->SetName(std::to_string(++serial));
        hub.Save();
        Engine::Current().GetPreferences().WriteIfRequested();
    }
}
BENCHMARK(SaveOfLateGame)->UseRealTime()->Unit(benchmark::kMillisecond);

// A single reading of the wall clock would mostly tell how busy the machine is.
double ProcessorSecondsOf(const std::function<void()>& body) {
    const auto used = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double before = used();
    body();
    return used() - before;
}

// The slowest frame of a screen's first opening. The counter adds the drawing, with the rasterising of
// new pictures, up to where the graphics driver takes over.
void OpenScreen(benchmark::State& state, const std::function<void(InfoScript&)>& open) {
    constexpr int kFramesWatched = 30;
    const TemporaryFolder data;
    playtest::SimulationOptions options = bench::LateGame(data.Path());
    options.app.cohort = EnumName(CohortType::StageTournament);
    playtest::Simulation simulation(options);
    simulation.Launch();
    playtest::AwaitBattle(simulation);
    // As the game has done within its first seconds.
    ReadAhead().Work(60);
    const auto screens = [] { return GameController::gameController->infoBox; };
    do playtest::Autoplay(simulation, {3, std::numeric_limits<int>::max(), true});
    while (GameController::gameController->GameOnHold() || screens()->IsShowingInfoPage());
    // No save is to fall among the frames watched.
    GameController::gameController->blockSavegame = true;
    Window& window = simulation.GetWindow();
    window.Draw();

    for ([[maybe_unused]] const auto opening : state) {
        double slowest = 0;
        double slowestDrawn = 0;
        for (int frame = 0; frame < kFramesWatched; ++frame) {
            window.Present();
            const double step = ProcessorSecondsOf([&] {
                if (frame == 0) open(*screens());
                simulation.Frame();
            });
            slowest = std::max(slowest, step);
            slowestDrawn = std::max(slowestDrawn, step + ProcessorSecondsOf([&] { window.Draw(); }));
        }
        state.SetIterationTime(slowest);
        state.counters["ms drawn"] = 1000 * slowestDrawn;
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
        [](InfoScript&) { GameController::gameController->playerController->AddLootbox(LootBoxType::Master); });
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
