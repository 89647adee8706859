/*
 * Looks the card up before activating a tile, so an id without a state or definition takes none
 * from the pool, and initializes the tile before filling it.
 */
#include "game/cards/allies/AllyCardUIPool.h"

#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(AllyCardUIPool);

Ref<AllyCardUI> AllyCardUIPool::Spawn(CardID id) {
    const auto state = controllers->cardController->GetCardState(id);
    if (!state || !state->definition) return nullptr;
    Ref<AllyCardUI> view = Activate();
    view->Initialize(*this);
    view->Setup(state, true, 0);
    return view;
}

Ref<AllyCardUI> AllyCardUIPool::Spawn(CardID id, Object& parent, float scale) {
    spawnNode = &parent;
    Ref<AllyCardUI> view = Spawn(id);
    if (view) PlaceTile(view->GetObject(), parent, scale);
    return view;
}

}  // namespace game
