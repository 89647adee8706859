#include "game/tutorial/TutorialState.h"

#include "game/base/persistence/ISaveController.h"

namespace game {

bool TutorialState::ImportOldData(ISaveController& savegame) {
    if (!savegame.HasKey("TutorialStage")) return false;
    currentTutorial = static_cast<TutorialStage>(savegame.GetInt("TutorialStage"));
    completededSTCUpgrade = savegame.GetBool("CompletedSTCUpgradeTutorial");
    completedSwitchTower = savegame.GetBool("CompletedSwitchTowerTutorial");
    hasUsedMoneyBonus = savegame.GetBool("OpenedMoneyBonus");
    hasUsedTowerSpeedBonus = savegame.GetBool("OpenedTowerSpeedBonus");
    hasUnlockedFreeGems = savegame.GetBool("UnlockedFreeGems", savegame.GetBool("DidReceivePremiumCurrencyPopUp"));
    completedDotTutorial = savegame.GetBool("CompletedDOTTutorial");
    loadedOldTutorial = savegame.GetBool("LoadedOldTutorial");
    return true;
}

}  // namespace game
