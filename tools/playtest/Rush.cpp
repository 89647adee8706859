/*
 * Speeds the autoplayer through the game by striking down creeps on a frame hook while it plays,
 * and answers questions about the battle that is running. What is read from the hub goes through
 * one test that the hub exists and is initialized, so a launch in progress counts as no battle.
 */
#include "playtest/Rush.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/creeps/EnemyController.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/world/PlayerController.h"
#include "playtest/autoplay/Autoplay.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kBetweenBlows = 0.25;
constexpr double kLongestLaunch = 10;

Ref<BaseGameController> RunningBattle() {
    const Ref<BaseGameController> hub = HubControls::Current();
    return hub && PartsOf(*hub).initialized ? hub : nullptr;
}

void SlayCreeps() {
    const Ref<BaseGameController> hub = RunningBattle();
    if (!hub || PartsOf(*hub).run.GameOnHoldOrTutorial()) return;
    // The active enemies are copied first, so that a death which changes the pool's list cannot
    // upset the loop. The damage is a million times the creep's full life.
    for (const EnemyPool* pool : PartsOf(*hub).levelManager->enemies->AllPools())
        for (const Ref<CreepScript>& creep : std::vector(pool->ActiveEnemies()))
            if (!creep->IsProtected()) creep->Damage(creep->state.lifeMaximum * 1e6, TowerType::NONE);
}

}  // namespace

bool Rush(Simulation& simulation, const std::function<bool()>& goal, double seconds) {
    // The goal is looked at only between stretches of this many seconds of autoplay.
    constexpr double kBetweenLooks = 30;
    double nextBlow = 0;
    simulation.onFrame = [&] {
        if (simulation.PlayedSeconds() < nextBlow) return;
        nextBlow = simulation.PlayedSeconds() + kBetweenBlows;
        SlayCreeps();
    };
    // Clears the hook on every way out, exceptions included, because it refers to the local
    // nextBlow. The deleter does not delete the simulation.
    const std::unique_ptr<Simulation, void (*)(Simulation*)> unhook(&simulation,
                                                                    [](Simulation* s) { s->onFrame = nullptr; });
    // The goal is tested before the time, so one that already holds gives true without play, and
    // one met in the last stretch still counts even if that stretch ran past the end.
    for (const double end = simulation.PlayedSeconds() + seconds; !goal();) {
        if (simulation.PlayedSeconds() >= end) return false;
        Autoplay(simulation, {kBetweenLooks});
    }
    return true;
}

void AwaitBattle(Simulation& simulation) {
    if (!simulation.WaitUntil([] { return RunningBattle() != nullptr; }, kLongestLaunch))
        throw Failure("the battle never started");
}

int CurrentIsland() {
    const Ref<BaseGameController> hub = RunningBattle();
    return hub ? StageScript::GetStageNumber(PartsOf(*hub).playerController->CurrentStage()) : 0;
}

int EndlessInvasions() {
    return RunningBattle() ? PartsOf(*RunningBattle()).stageActive->EndlessInvasions() : 0;
}

}  // namespace playtest
