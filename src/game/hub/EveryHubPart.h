#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"

namespace game {

// Every part of the battle's hub and its run state, for the developer's tools and the tests, which look at the
// whole battle rather than through one component's doors. The game's own classes declare the parts they use
// (HUB_PARTS) and never reach for this.
HUB_PARTS_STRUCT(EveryHubPart, abTestController, gameSettings, artSettings, uiController, gameCamera, levelManager,
                 infoBox, stageController, playerController, cardController, towerStateController, tutorialController,
                 globalMoneyController, rateUsController, inputModule, mediumCurrency, premium, worldSetup,
                 achievements, effects, notifications, checkForGDPR, mainCamera, localizationChange, offerController,
                 tournament, boonController, buildInfo, reimbursement, goToScene, adRewards, hapticController,
                 stageActive, inGameMenu, towers, enemies, bullets, attachers, interactionBlocker, towerDragging,
                 autoMerging, backKey, economy, ads, run, launches, interfaces, tutorial, gameState, initialized,
                 blockSavegame, didShowMergeInfo, timeLeftBeforePushingMergeInfo, didShowTowerPickupInfo, IsCanShowTuto,
                 onGameInit, onGameTime, onGameOver, clock, prefs, save, audio, adService, purchases, network, remote,
                 app);

inline EveryHubPart PartsOf(BaseGameController& hub) {
    return EveryHubPart(hub);
}

}  // namespace game
