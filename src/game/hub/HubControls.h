#pragma once

#include "game/Prelude.h"
#include "game/hub/GameController.h"

namespace game {

enum class HapticFeedback;

// The hub itself and its own operations that no part offers, for the developer's tools and the tests, which drive the
// whole battle: restarts, forced waves, the first tower, the haptics' switch. Of the game's own classes only the
// hub's find the hub here (its UI controller and developer menus); every other class reaches the hub through the
// parts it declares.
struct HubControls {
    // The battle's hub; empty on the world map.
    static const Ref<GameController>& Current() { return BaseGameController::gameController; }
    static void Restart(GameController& hub, bool resetState) { hub.Restart(resetState); }
    static void DelayedReset(BaseGameController& hub) { hub.DelayedReset(); }
    static void ForceWave(GameController& hub) { hub.ForceWave(); }
    static void UnlockFirstTower(GameController& hub) { hub.UnlockFirstTower(); }
    static bool DidUnlockFirstTower(const GameController& hub) { return hub.DidUnlockFirstTower(); }
    static std::vector<std::shared_ptr<TowerSetup>> GetUnlockedTowers(const GameController& hub) {
        return hub.GetUnlockedTowers();
    }
    static bool IsFirstTimePlaying(const GameController& hub) { return hub.isFirstTimePlaying; }
    static bool HasHapticFeedback(const GameController& hub) { return hub.HasHapticFeedback(); }
    static void HapticFeedback(GameController& hub, game::HapticFeedback setting) { hub.HapticFeedback(setting); }
    static void HapticToggled(GameController& hub, bool state) { hub.HapticToggled(state); }
    static void StopHaxtime(BaseGameController& hub) { hub.StopHaxtime(); }
};

}  // namespace game
