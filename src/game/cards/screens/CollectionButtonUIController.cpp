/*
 * While running, each frame lights the marker and the optional flair together, from the stored
 * new-card flag or a level-up that the card controller reports as available.
 */
#include "game/cards/screens/CollectionButtonUIController.h"

#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(CollectionButtonUIController);

void CollectionButtonUIController::OnInitialize() {
    hasNewCardInCollections = false;
    marker->ResetToFalse();
}

void CollectionButtonUIController::OnUpdate() {
    if (!IsRunning()) return;
    const bool lit = hasNewCardInCollections || controllers->cardController->HasLevelUpAvailable();
    marker->SetState(lit);
    if (flair) flair->SetActive(lit);
}

}  // namespace game
