#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class TowerBase;
class TowerSpotController;

enum class TowerSpotType { Trash, Stash, StashPremium, Tower, TowerPremium };

// A place for one tower, in the stash or on the field, and the rule for what a drop on it does. The saved layout
// knows a spot by its object's name.
class TowerLocationScript : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(TowerSpotController& parent);
    void HandleUpdate() override;
    virtual TowerSpotType GetSpotType() const;

    // A loaded unlock is not shown off. Answers whether this is a stash spot.
    bool Unlock(bool isLoaded);
    void Lock();

    // A tower was dropped here: it merges with an equal, swaps with another or simply moves in.
    virtual void PlaceTower(TowerBase* tower);
    // Takes the tower, which slides over.
    void ReplaceTower(TowerBase* tower);

    HUB_PARTS(inGameMenu, stageActive, towerDragging, towers, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, isStash, isPremium, allowedToShoot, animator, visual, dropHint, onPlacedTower, onUnlocked);
    }

    Ref<TowerBase> CurrentTower;
    bool isStash = false;
    bool isPremium = false;
    bool isUnlocked = false;
    bool allowedToShoot = true;
    Ref<TowerSpotController> spots;

protected:
    void OnInitialize() override;
    void OnCreate() override;
    void OnEnable() override;
    void ShowState();

private:
    void OnUpdate() override { HandleUpdate(); }
    void UpdatePremium();
    void GiveTowerBack();
    void Take(TowerBase& tower);

    Ref<Animator> animator;
    // Set every frame.
    AnimatorParameter shownUnlocked{"IsUnlocked"};
    AnimatorParameter shownInUse{"IsInUse"};
    Ref<SpriteRenderer> visual;
    // Shown while the dragged tower would land here.
    Ref<Object> dropHint;
    Event<> onPlacedTower;
    Event<> onUnlocked;
};

}  // namespace game
