#pragma once

#include "game/Prelude.h"
#include "game/base/pools/PrefabPool.h"
#include "game/battle/towers/TowerBase.h"

namespace game {

// The pool of the battle's towers. It puts them on spots, answers questions about those in play and binds them
// again when the active cards change. Ties go to the tower that was spawned first.
class TowerController : public PrefabPool<TowerBase> {
public:
    HUB_PARTS(attachers, boonController, cardController, inGameMenu, audio, gameSettings);
    // Flags.
    enum class TowerDamageType { None = 0, Ground = 1, Air = 2, All = 3 };

    // Empty without a card. The spot has to be free.
    Ref<TowerBase> Spawn(TowerLocationScript& spot, const std::shared_ptr<TowerCardState>& card, int level, int id,
                         bool isLoaded);
    // For TowerBase::Despawn, which is what everyone else calls.
    void Despawn(TowerBase& tower) { Deactivate(tower, true); }

    const std::vector<Ref<TowerBase>>& ActiveTowers() const { return active; }
    Ref<TowerBase> GetLowestLevelTower(bool stashOnly) const;
    Ref<TowerBase> GetHighestLevelTower() const;
    Ref<TowerBase> FindTower(int level) const;
    // A tower of that level with another id.
    Ref<TowerBase> FindTower(int level, int otherId) const;
    Ref<TowerBase> GetLatestTower() const { return active.empty() ? nullptr : active.back(); }

    // A card's damage as a tower of this level deals it, with the player's boons.
    BigValue DamageAtLevel(float cardDamage, TowerType family, int level) const;
    BigValue GetTowerDPS(const TowerCardState& card, int level) const;
    // Of the towers on the field.
    BigValue GetActiveTowersDPS(TowerDamageType typesToCheck) const;

    void UpdateTowerTypes();
    void SwapActiveTypes(const TowerCardState& oldTower, const std::shared_ptr<TowerCardState>& newTower);

    // A tower dropped on its twin; raised by the spot, once the merged layout is saved.
    Event<> onMerged;

protected:
    void OnInitialize() override;

private:
    bool towerSwapped = false;
};

}  // namespace game
