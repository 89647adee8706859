/*
 * Carries tutorial progress over from separate save keys into the single record. The stage key
 * decides whether there is anything to import: without it the record stays untouched and the
 * caller gets false. With it, eight fields are overwritten, and the rest keep what they held
 * before the call.
 */
#include "game/tutorial/TutorialState.h"

#include "game/base/persistence/ISaveController.h"

namespace game {

namespace {

// The tutorial's progress as the game kept it before it had a record of its own.
constexpr std::string_view SAVE_OldTutorialStage = "TutorialStage";
constexpr std::string_view SAVE_OldCompletedUpgrade = "CompletedSTCUpgradeTutorial";
constexpr std::string_view SAVE_OldCompletedSwitchTower = "CompletedSwitchTowerTutorial";
constexpr std::string_view SAVE_OldOpenedMoneyBonus = "OpenedMoneyBonus";
constexpr std::string_view SAVE_OldOpenedTowerSpeedBonus = "OpenedTowerSpeedBonus";
constexpr std::string_view SAVE_OldUnlockedFreeGems = "UnlockedFreeGems";
constexpr std::string_view SAVE_OldPremiumCurrencyPopUp = "DidReceivePremiumCurrencyPopUp";
constexpr std::string_view SAVE_OldCompletedDot = "CompletedDOTTutorial";
constexpr std::string_view SAVE_OldLoadedTutorial = "LoadedOldTutorial";

}  // namespace

bool TutorialState::ImportOldData(ISaveController& savegame) {
    if (!savegame.HasKey(SAVE_OldTutorialStage)) return false;
    // The saved number becomes the stage directly, so the numeric values of TutorialStage must
    // stay as they were when it was written.
    currentTutorial = static_cast<TutorialStage>(savegame.GetInt(SAVE_OldTutorialStage));
    completededSTCUpgrade = savegame.GetBool(SAVE_OldCompletedUpgrade);
    completedSwitchTower = savegame.GetBool(SAVE_OldCompletedSwitchTower);
    hasUsedMoneyBonus = savegame.GetBool(SAVE_OldOpenedMoneyBonus);
    hasUsedTowerSpeedBonus = savegame.GetBool(SAVE_OldOpenedTowerSpeedBonus);
    // The pop-up key only supplies the default. With no free-gems key and a pop-up value of true
    // the result is true, while a stored free-gems value of false stays false.
    hasUnlockedFreeGems = savegame.GetBool(SAVE_OldUnlockedFreeGems, savegame.GetBool(SAVE_OldPremiumCurrencyPopUp));
    completedDotTutorial = savegame.GetBool(SAVE_OldCompletedDot);
    loadedOldTutorial = savegame.GetBool(SAVE_OldLoadedTutorial);
    return true;
}

}  // namespace game
