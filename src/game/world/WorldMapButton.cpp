/*
 * Shows the way to the world map once the battle allows it, and opens the map when clicked.
 * OnUpdate asks IsMapOpen on every running update, so the button follows the wave and the tutorial
 * without being told. PrestigeButton uses the same static rule, so a change to it moves both
 * buttons.
 */
#include "game/world/WorldMapButton.h"

#include "game/battle/stage/FirstStageScript.h"
#include "game/hub/GameController.h"
#include "game/tutorial/TutorialStage.h"
#include "game/tutorial/overlay/FocusScript.h"
#include "game/tutorial/overlay/HideWhenCovered.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(WorldMapButton);

// The cast gives null for no stage and for one that is not a FirstStageScript, and the map is then
// open. Otherwise the wave decides: with waveActivateWorldMap at 10, wave 9 keeps the map shut and
// wave 10 opens it. The EVENTSUNLOCKED lesson opens it at any wave.
bool WorldMapButton::IsMapOpen(const StageScript* stage, const PlayerController& player, const HubRun& run) {
    const auto* first = dynamic_cast<const FirstStageScript*>(stage);
    return !first || player.Wave() >= first->waveActivateWorldMap ||
           run.CurrentTutorial() == TutorialStage::EVENTSUNLOCKED;
}

void WorldMapButton::OnInitialize() {
    for (const Ref<HideWhenCovered>& hiding : GetObject().GetComponentsInChildren<HideWhenCovered>())
        hiding->Initialize(*this);
}

void WorldMapButton::SetLevel(int level) {
    levelText->SetTerm(termLevelNormal);
    levelText->SetText(level);
}

void WorldMapButton::SetEventLevel(int level) {
    levelText->SetTerm(termLevelEvent);
    levelText->SetText(level);
}

void WorldMapButton::ShowHint(bool shown) {
    exclamationMark->SetActive(shown);
    flair->SetActive(shown);
}

void WorldMapButton::ShowTutorialFocus(bool shown) {
    if (shown)
        focusCircle->ShowFocus();
    else
        focusCircle->HideFocus();
    tutorialHand->SetActive(shown);
}

void WorldMapButton::OnUpdate() {
    if (IsNotRunning()) return;
    const bool visible = IsMapOpen(controllers->stageActive, *controllers->playerController, controllers->run);
    worldMap->SetActive(visible);
    if (!visible) ShowHint(false);
}

void WorldMapButton::GotoWorldMap() {
    if (IsNotRunning()) return;
    PlayButtonSound();
    controllers->run.onMapRequested.Invoke();
    controllers->run.OpenWorldMap();
}

}  // namespace game
