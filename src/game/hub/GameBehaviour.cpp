/*
 * Hands a component its hub, from the controller itself or copied from a parent that has one, and
 * then runs OnInitialize; while the hub is null, IsRunning is false, IsNotRunning is true and the
 * sound and blocking calls do nothing.
 */
#include "game/base/GameBehaviour.h"

#include "game/hub/GameController.h"
#include "game/tutorial/InteractionBlocker.h"
#include "game/ui/AudioController.h"

namespace game {

void GameBehaviour::Initialize(GameController& controller) {
    hub = &controller;
    OnInitialize();
}

void GameBehaviour::Initialize(GameBehaviour& parent) {
    hub = parent.hub;
    OnInitialize();
}

bool GameBehaviour::IsRunning() const {
    return hub && hub->IsRunning();
}

bool GameBehaviour::IsNotRunning() const {
    return !hub || hub->IsNotRunning();
}

void GameBehaviour::PlayButtonSound() {
    if (hub && hub->audio) hub->audio->PlayButtonSound();
}

void GameBehaviour::BlockInteractionGenericButton() {
    if (hub) hub->interactionBlocker->Block(InteractionBlockReason::GenericButtonPress, 0.5f);
}

}  // namespace game
