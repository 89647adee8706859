#pragma once

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/ui/screens/UIResourced.h"
#include "support/GameTest.h"

// Leaves the game running on the first island as a player who has had every lesson: no hints, the shop and
// the collection open, and one spot on the field. It launches the game if need be, and then launches it again.
inline void SkipTutorial(playtest::Simulation& simulation) {
    using game::HubControls;
    const auto awaitBattle = [&] {
        constexpr double kLongestLaunch = 10;
        const auto started = [] {
            const auto hub = HubControls::Current();
            return hub && PartsOf(*hub).initialized;
        };
        if (!simulation.WaitUntil(started, kLongestLaunch)) throw playtest::Failure("the battle never started");
    };
    if (!HubControls::Current()) simulation.Launch();
    awaitBattle();

    game::TutorialController& tutorial = *PartsOf(*HubControls::Current()).tutorialController;
    tutorial.OverrideTutorial(game::TutorialStage::PLAYING9);
    game::TutorialState& state = tutorial.EditState();
    state.completedFirstSteps = state.completedDotTutorial = state.hasUnlockedFreeGems = true;
    state.completededSTCUpgrade = state.completedSwitchTower = state.hasUsedTowerSpeedBonus = true;
    state.completedArmorBreakingSwitch = state.completedAASwitch = true;
    state.hasUnlockedEvents = state.completedMilestoneTutorial = true;
    state.hasRetriedBoss = 99;
    for (const char* hint : {"ShownMergeInfo", "ShownTowerPickupInfo"})
        engine::Engine::Current().GetPreferences().SetInt(hint, 1);

    simulation.Quit();
    simulation.Kill();
    simulation.Launch();
    awaitBattle();
    game::TowerSpotController& spots = *PartsOf(*HubControls::Current()).stageActive->spots;
    if (spots.unlockedSpotsTowers.empty()) spots.UnlockNextLocation(true);
    // The launch logo fades.
    simulation.Wait(1.2);
}

// The same, with the starter pack's pop-up turned away, so that no screen is open or waiting.
inline void SkipTutorialAndOffer(playtest::Simulation& simulation) {
    SkipTutorial(simulation);
    PartsOf(*game::HubControls::Current()).infoBox->ResourcedUI().Close(game::LazyScreens::Offers);
    simulation.Wait(0.5);
}
