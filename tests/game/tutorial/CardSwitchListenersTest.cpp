/*
 * Checks that an exception in one listener of a card switch request does not stop the rest of the
 * press. The test unlocks a card, finds its tile in the collection, sets the tutorial to the
 * switch step and adds a throwing listener before asking for the switch.
 */
#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/hub/EveryHubPart.h"
#include "game/hub/HubControls.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/screens/InfoPagesScript.h"
#include "game/ui/screens/InfoScript.h"
#include "support/SkipTutorial.h"

namespace game {
namespace {

// A card switch asked for during its lesson: a listener that fails after the lesson's costs the press nothing. The
// lesson still takes its step, the failure is logged, and the overview still opens.
using CardSwitchListeners = GameTest;

TEST_F(CardSwitchListeners, AFailingListenerLeavesTheLessonAndTheOverviewToGoOn) {
    SkipTutorialAndOffer(simulation);
    BaseGameController& hub = *HubControls::Current();
    const InfoPagesScript& pages = *PartsOf(hub).inGameMenu->infoPages;
    const CardID card = CardID::C_TowerArmorBreaking;
    // Unlocked from the first stage, so that the card can be added and shown right after the
    // tutorial.
    PartsOf(hub).cardController->GetDefinition(card)->stageUnlock = 1;
    PartsOf(hub).cardController->AddCard(card);
    PartsOf(hub).infoBox->PushCollection();
    Wait(1);
    Ref<CardUIScript> tile;
    for (const Ref<CardUIScript>& each : pages.collectionUI->GetObject().GetComponentsInChildren<CardUIScript>())
        if (each->GetCardState() && each->GetCardState()->CardIDeither() == card) tile = each;
    ASSERT_TRUE(tile);

    PartsOf(hub).tutorialController->OverrideTutorial(TutorialStage::ARMORBREAKING_SWITCH3);
    // Added after the tutorial step is set, so that it runs behind the lesson's own listener.
    PartsOf(hub).infoBox->onCardSwitchRequested.AddListener(
        &*tile, [](CardID) { throw std::runtime_error("the tile failed"); });
    PartsOf(hub).infoBox->PushCardSwitch(*tile);
    Wait(1);
    EXPECT_EQ(PartsOf(hub).tutorialController->CurrentTutorial(), TutorialStage::ARMORBREAKING_SWITCH4);
    EXPECT_TRUE(pages.cardOverview->IsRequestedOrVisible());
    // Taking the errors also clears the expected one.
    EXPECT_THAT(simulation.TakeErrors(), testing::ElementsAre("Unhandled error: the tile failed"));
}

}  // namespace
}  // namespace game
