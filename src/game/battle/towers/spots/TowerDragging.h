#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"

namespace game {

class GameSettings;
class InfoScript;
class StageScript;
class TowerBase;
class TowerController;
class TowerLocationScript;

// How the player picks a tower up, carries it and drops it: one touch at a time, stepped by the hub.
class TowerDragging : public Tracked {
    using HubOwner = TowerDragging;

public:
    // The tutorial says what a lesson lets the player pick up and drop.
    HUB_PARTS(stageActive, gameSettings, infoBox, towers, tutorial);

    explicit TowerDragging(BaseGameController& hub) : hub(&hub) {}

    void HandlePress();
    void StartDragging(Vec2 screenPosition);
    void UpdateDragging(Vec2 screenPosition);
    // Drops the tower where it is.
    void StopDragging();
    // Sends the tower back to its spot.
    void CancelDragging();
    bool IsDraggingTower() const { return isDragging; }
    bool AreTowersMerging() const;
    // The open spot or the trash can that is nearest to the dragged tower, if one is within reach.
    Ref<TowerLocationScript> GetClosestDestination() const;

    // Both are empty unless a tower is being dragged. The second is where it would land.
    Ref<TowerBase> objectBeingDragged;
    Ref<TowerLocationScript> dropTarget;

private:
    bool IsDraggingBlocked() const;
    void HandlePressDownTower(TowerBase& tower);
    bool MayPickUp(const TowerBase& tower) const;
    bool MayDropOn(const TowerLocationScript& spot) const;
    StageScript& Stage() const;
    const GameSettings& Settings() const;

    template <class Parts, class Owner>
    friend class HubReach;
    // The hub that owns it, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> TowerDragging::*HubOf = &TowerDragging::hub;

    bool isDragging = false;
    std::vector<Ref<CircleCollider>> hitArray;
};

}  // namespace game
