#pragma once

#include "game/Prelude.h"

namespace game {

class BaseGameController;
class GameSettings;
class StageScript;
class TowerBase;
class TowerLocationScript;
class HubTutorial;

// How the player picks a tower up, carries it and drops it: one touch at a time, stepped by the hub.
class TowerDragging : public Tracked {
public:
    // The tutorial is the hub's part that says what a lesson lets the player pick up and drop.
    TowerDragging(BaseGameController& controllers, const HubTutorial& tutorial)
        : controllers(&controllers), tutorial(tutorial) {}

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

    Ref<BaseGameController> controllers;
    const HubTutorial& tutorial;
    bool isDragging = false;
    std::vector<Ref<CircleCollider>> hitArray;
};

}  // namespace game
