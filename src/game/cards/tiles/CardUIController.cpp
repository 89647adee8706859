/*
 * Takes a tile from the pool and replaces what its last use left behind, such as name, card,
 * selection and particles, before showing it. An id without a state or definition gives null
 * before any tile is taken.
 */
#include "game/cards/tiles/CardUIController.h"

#include "game/base/identity/CardIDFwd.h"
#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(CardUIController);

Ref<CardUIScript> CardUIController::Spawn(CardID id) {
    const auto state = controllers->cardController->GetCardState(id);
    if (!state || !state->definition) return nullptr;
    Ref<CardUIScript> tile = Activate();
    tile->GetObject().SetName(EnumText(id));
    tile->Initialize(*this);
    tile->Setup(state, true, 0);
    tile->SetSelected(false);
    tile->SetCardParticles(nullptr);
    tile->Show();
    return tile;
}

Ref<CardUIScript> CardUIController::Spawn(CardID id, Object& parent, float scale) {
    spawnNode = &parent;
    Ref<CardUIScript> tile = Spawn(id);
    if (tile) PlaceTile(tile->GetObject(), parent, scale);
    return tile;
}

}  // namespace game
