#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/battle/towers/spots/TowerLocationScript.h"

namespace game {

// The spot that sells whatever is dropped on it. It comes out while a tower is dragged or the stash is full.
class TrashScript : public TowerLocationScript {
public:
    static constexpr std::string_view SAVE_TrashCounterName = "TrashcanCounter";

    TowerSpotType GetSpotType() const override { return TowerSpotType::Trash; }
    void PlaceTower(TowerBase* tower) override;
    // What a tower sells for at this buy price.
    static BigValue SalePrice(const BigValue& buyPrice, float share);

    // Towers ever sold.
    int ThrashCounter() const { return counter; }
    void HandleTowerDragState(bool isDraggingTower, bool isStashFull);
    void Highlight() { onHighlight.Invoke(); }
    void SetTransform(const Object& trashSpot) { SetPosition(trashSpot.Position()); }

    HUB_PARTS(economy, levelManager, stageActive, prefs, audio, artSettings, gameSettings);

    static constexpr void Describe(auto& d) {
        TowerLocationScript::Describe(d);
        FIELDS(d, suctionParticles, onDestroyTower, onHighlight);
    }

protected:
    void OnInitialize() override;
    void OnCreate() override {}

private:
    Ref<ParticleSystem> suctionParticles;
    // With the money paid.
    StringEvent onDestroyTower;
    Event<> onHighlight;
    int counter = 0;
    std::optional<bool> isOut;
};

}  // namespace game
