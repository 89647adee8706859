/*
 * Puts a simulation into one heavy, repeatable battle that benchmarks can then step. It launches
 * twice: the first run only marks the lessons and hints as done, and the second is the one left
 * running. There it fills the tower spots, sends in the creeps, holds them in place and lets the
 * simulation run on, so the caller gets a battle already under way.
 */
#include "BusiestBattle.h"
#include "game/base/identity/CardID.h"

#include "engine/audio/Audio.h"
#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerStateController.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/hub/app/AppController.h"
#include "game/hub/app/EveryAppPart.h"
#include "game/tutorial/TutorialController.h"
#include "playtest/Rush.h"

namespace bench {

using namespace game;

namespace {

void LaunchBattle(playtest::Simulation& simulation) {
    simulation.Launch();
    playtest::AwaitBattle(simulation);
}

}  // namespace

void StartBusiestBattle(playtest::Simulation& simulation, int creepCount) {
    LaunchBattle(simulation);
    TutorialState& lessons = PartsOf(*HubControls::Current()).tutorialController->EditState();
    lessons.currentTutorial = TutorialStage::PLAYING9;
    lessons.completedFirstSteps = lessons.completedDotTutorial = lessons.completededSTCUpgrade = true;
    lessons.completedSwitchTower = lessons.hasUsedTowerSpeedBonus = true;
    for (const char* hint : {"ShownMergeInfo", "ShownTowerPickupInfo"})
        PartsOf(*AppController::Instance()).preferences->SetInt(hint, 1);
    simulation.Quit();
    simulation.Kill();
    LaunchBattle(simulation);

    BaseGameController& hub = *HubControls::Current();
    LevelManagerScript& level = *PartsOf(hub).levelManager;
    PartsOf(hub).towerStateController->towerStates.front().isUnlocked = false;
    simulation.Wait(1.5);
    PartsOf(hub).stageActive->spots->UnlockAllTowerSpots();

    using enum CardID;
    constexpr std::array kCards{L_TowerSTC_Multishot, E_TowerSTC_Ricochet,    L_TowerFreeze_Frost,  E_TowerPoison_Bomb,
                                L_TowerPoison_Infect, E_TowerSplash_Gattling, L_TowerSplash_Mortar, L_TowerAntiAir};
    int id = 0;
    for (const Ref<TowerLocationScript>& spot : PartsOf(hub).stageActive->spots->spotsTower) {
        // The card is picked before `id` goes up, so spot 0 and spot 8 both get the first of the
        // eight cards while every tower still has its own id.
        const auto card = PartsOf(hub).cardController->GetPlaceholderTowerCardSetup(kCards[id % kCards.size()]);
        level.towers->Spawn(*spot, card, 5, id++, true);
    }

    std::vector<Ref<CreepScript>> creeps;
    // All the spawning takes 16.5 simulated seconds whatever the count: 30 creeps come 0.55 apart,
    // 300 come 0.055 apart.
    const double spacing = 0.55 * 30 / creepCount;
    for (int i = 0; i < creepCount; ++i) {
        // Resisting the frost keeps the towers from replacing the stun below.
        creeps.push_back(level.SpawnEnemy({.resistance = TowerType::SLOW}, 1e15, 1e15));
        simulation.Wait(spacing);
    }
    // Only after the last spawn, since the creeps spread out by walking: of thirty, the first has
    // had 16.5 seconds on the road by now and the last 0.55.
    for (const Ref<CreepScript>& creep : creeps) creep->state.timeStunCurrent = 1e9;
    // The pools grow to their working size.
    simulation.Wait(120);
    // Neither saves nor the simulation's log of sounds are part of a steady frame.
    Engine::Current().GetAudio().onPlayed = nullptr;
    PartsOf(hub).blockSavegame = true;
}

}  // namespace bench
