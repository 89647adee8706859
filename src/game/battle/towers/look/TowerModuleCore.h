#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/GameBehaviour.h"
#include "game/battle/towers/TowerFireState.h"

namespace game {

class TowerBase;

// An extra piece that a card mounts on its towers' turret or base. It hears of the tower's fire state, and on the
// turret it is where the shots start.
class TowerModuleCore : public GameBehaviour {
public:
    void Initialize(TowerBase& tower);
    // Throws: only a tower can carry a module.
    void Initialize(GameBehaviour& parent) override;

    Object& Nozzle() const { return nozzle ? *nozzle : GetObject(); }
    void SetSortingLayer(SortingLayer layer);
    virtual void MovedTo(bool canShoot) { SetActive(canShoot); }
    virtual void OnTowerFireStateChange(TowerFireState state);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, nozzle, hasMovedToStash, sprites);
    }

protected:
    void OnInitialize() override;

private:
    Ref<TowerBase> parent;
    Ref<Object> nozzle;
    BoolEvent hasMovedToStash;
    std::vector<Ref<SpriteRenderer>> sprites;
};

}  // namespace game
