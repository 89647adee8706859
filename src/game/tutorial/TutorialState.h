#pragma once

#include "game/Prelude.h"
#include "game/tutorial/TutorialStage.h"

namespace game {

class ISaveController;

// What is saved of the tutorial: the step, the step that an injected flow returns to, and what has been taught.
struct TutorialState {
    static constexpr std::string_view SAVE_TutorialState = "tutorial_state";

    // Fills the record from the separate keys that older versions wrote; false when there are none.
    bool ImportOldData(ISaveController& savegame);

    static constexpr void Describe(auto& d) {
        FIELDS(d, prevTutorial, completedFirstSteps, completedArmorBreakingSwitch, completedAASwitch, hasUnlockedEvents,
               completedMilestoneTutorial, hasRetriedBoss, retryBossWaveCounter, currentTutorial, completededSTCUpgrade,
               completedSwitchTower, hasUsedMoneyBonus, hasUsedTowerSpeedBonus, hasUnlockedFreeGems,
               completedDotTutorial, loadedOldTutorial);
    }

    TutorialStage prevTutorial = TutorialStage::NONE;
    bool completedFirstSteps = false;
    bool completedArmorBreakingSwitch = false;
    bool completedAASwitch = false;
    bool hasUnlockedEvents = false;
    bool completedMilestoneTutorial = false;
    // Boss-retry reminders that ended, and easy boss fights since the last one.
    int hasRetriedBoss = 0;
    int retryBossWaveCounter = 0;
    TutorialStage currentTutorial = TutorialStage::NONE;
    bool completededSTCUpgrade = false;
    bool completedSwitchTower = false;
    bool hasUsedMoneyBonus = false;
    bool hasUsedTowerSpeedBonus = false;
    bool hasUnlockedFreeGems = false;
    bool completedDotTutorial = false;
    bool loadedOldTutorial = false;
};

}  // namespace game
