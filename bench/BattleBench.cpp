#include "Measures.h"
#include "engine/audio/Audio.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/cards/collection/CardController.h"
#include "game/core/GameController.h"
#include "game/tutorial/TutorialController.h"
#include "playtest/Rush.h"
#include "playtest/Sight.h"

namespace {

using namespace game;

void LaunchBattle(playtest::Simulation& simulation) {
    simulation.Launch();
    playtest::AwaitBattle(simulation);
}

// The first island with a tower of the busiest cards on every spot, and thirty creeps that neither die nor move on.
void StartBusiestBattle(playtest::Simulation& simulation) {
    LaunchBattle(simulation);
    TutorialState& lessons = GameController::gameController->tutorialController->EditState();
    lessons.currentTutorial = TutorialStage::PLAYING9;
    lessons.completedFirstSteps = lessons.completedDotTutorial = lessons.completededSTCUpgrade = true;
    lessons.completedSwitchTower = lessons.hasUsedTowerSpeedBonus = true;
    for (const char* hint : {"ShownMergeInfo", "ShownTowerPickupInfo"}) GameController::preferences().SetInt(hint, 1);
    simulation.Quit();
    simulation.Kill();
    LaunchBattle(simulation);

    GameController& hub = *GameController::gameController;
    LevelManagerScript& level = *hub.levelManager;
    hub.towerStateController->towerStates.front().isUnlocked = false;
    simulation.Wait(1.5);
    hub.stageActive->spots->UnlockAllTowerSpots();

    using enum CardID;
    constexpr std::array kCards{L_TowerSTC_Multishot, E_TowerSTC_Ricochet,    L_TowerFreeze_Frost,  E_TowerPoison_Bomb,
                                L_TowerPoison_Infect, E_TowerSplash_Gattling, L_TowerSplash_Mortar, L_TowerAntiAir};
    int id = 0;
    for (const Ref<TowerLocationScript>& spot : hub.stageActive->spots->spotsTower) {
        const auto card = hub.cardController->GetPlaceholderTowerCardSetup(kCards[id % kCards.size()]);
        level.towers->Spawn(*spot, card, 5, id++, true);
    }

    std::vector<Ref<CreepScript>> creeps;
    for (int i = 0; i < 30; ++i) {
        // Resisting the frost keeps the towers from replacing the stun below.
        creeps.push_back(level.SpawnEnemy({.resistance = TowerType::SLOW}, 1e15, 1e15));
        simulation.Wait(0.55);
    }
    for (const Ref<CreepScript>& creep : creeps) creep->state.timeStunCurrent = 1e9;
    // The pools grow to their working size.
    simulation.Wait(120);
    // Neither saves nor the simulation's log of sounds are part of a steady frame.
    Engine::Current().GetAudio().onPlayed = nullptr;
    hub.blockSavegame = true;
}

void BusiestBattle(benchmark::State& state) {
    playtest::Simulation simulation;
    StartBusiestBattle(simulation);
    if (GameController::gameController->GameOnHoldOrTutorial())
        return state.SkipWithError(playtest::Sight::Describe().c_str());

    const std::size_t before = bench::Allocations();
    for ([[maybe_unused]] const auto frame : state) simulation.Frame();
    // Read before the counters below, whose entries allocate.
    const std::size_t allocations = bench::Allocations() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["creeps"] = GameController::gameController->levelManager->enemies->ActiveCount();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["times_real_time"] = {frames * playtest::Simulation::kFrameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(BusiestBattle)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BusiestBattleDrawn(benchmark::State& state) {
    playtest::Simulation simulation;
    StartBusiestBattle(simulation);
    bench::MeasureDrawnFrames(state, simulation, [&] { simulation.Frame(); });
}
BENCHMARK(BusiestBattleDrawn)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
