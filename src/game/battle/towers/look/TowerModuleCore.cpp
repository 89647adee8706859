/*
 * Ties a module to its tower and turns the tower's fire state into the hasMovedToStash event, sent
 * on initialising and on later changes.
 */
#include "game/battle/towers/look/TowerModuleCore.h"

#include "game/battle/towers/TowerBase.h"

namespace game {

REGISTER(TowerModuleCore);

void TowerModuleCore::Initialize(TowerBase& tower) {
    // The parent must be set first, because OnInitialize reads the tower's fire state from it.
    parent = &tower;
    GameBehaviour::Initialize(tower);
}

void TowerModuleCore::Initialize(GameBehaviour&) {
    throw std::logic_error("a tower module can only be initialised by a tower");
}

void TowerModuleCore::OnInitialize() {
    OnTowerFireStateChange(parent->FireState());
}

void TowerModuleCore::SetSortingLayer(SortingLayer layer) {
    for (const Ref<SpriteRenderer>& sprite : sprites) sprite->sortingLayer = layer;
}

void TowerModuleCore::OnTowerFireStateChange(TowerFireState state) {
    hasMovedToStash.Invoke(state == TowerFireState::InStash);
}

}  // namespace game
