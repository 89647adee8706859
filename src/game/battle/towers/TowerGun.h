#pragma once

#include <functional>

#include "game/Prelude.h"
#include "game/base/utility/KeptAngle.h"

namespace game {

class BulletController;
class CreepScript;
class TowerCardState;
struct Shot;

// A tower's gun: the creeps in its reach, those it has locked on, where it aims and when it may fire next. The tower
// owns it and hands it what it needs of the tower's card and place.
class TowerGun {
public:
    void Reserve(std::size_t creeps);
    // Forgets every creep, as a tower that its pool hands out again must.
    void Forget();
    // Creeps of every kind are listed, since a card switch can change which of them the tower may shoot.
    void AddTarget(CreepScript* creep);
    // Also drops every candidate that has died.
    void RemoveTarget(CreepScript* creep);
    // As many slots as the card locks on at once, all empty.
    void SetSlots(int count);
    std::span<const Ref<CreepScript>> TargetsLockedOn() const { return targetsLockedOn; }
    bool HasTarget() const { return bool(targetsLockedOn.front()); }

    // Keeps what it locked on while it stays in range and fills the free slots by the card's targeting.
    void UpdateTargetsLockedOn(Vec2 from, const TowerCardState& card);
    // A creep's place in a refill: lower is locked first.
    using TargetKey = std::function<float(const CreepScript&)>;
    // Whether a refill may lock a creep; an empty test takes every creep in range.
    using TargetTest = std::function<bool(const CreepScript&)>;
    // Locks up to `need` more of the living creeps in range that it has not locked yet, in that order, and frees
    // the slots behind them.
    void SmartTargeting(int need, Vec2 from, const TargetKey& order, const TargetTest& include);
    // Degrees a second for a turret that spins rather than aims.
    void SetSpin(float speed) { turretRotationSpeed = speed; }
    void Spin(Object& turning, float delta) const;
    void LookAtTarget(Object& turning);

    bool Due(float gameTime) const { return gameTime > timeAttackCurrent; }
    void SetNextShot(float gameTime) { timeAttackCurrent = gameTime; }
    // One bullet at each creep locked on, from the muzzle, at that scale; a mortar's bullets wear the tower's top.
    void Fire(BulletController& pool, const Shot& shot, Vec2 muzzle, float scale, const Sprite* visual);

private:
    friend class TowerBase;

    // Answers the number of free slots, which it leaves at the back.
    int CleanupTargetsLockedUp(Vec2 from);
    // By the card's targeting: the creeps its setup allows, in its order.
    void SmartTargeting(int need, Vec2 from, const TowerCardState& card);
    void Refill(int need, Vec2 from, const auto& order, const auto& include);
    static bool LacksEffect(const CreepScript& creep, const TowerCardState& card);
    // Lower is locked first.
    static float TargetOrder(const CreepScript& creep, const TowerCardState& card);

    // The creeps inside the trigger, in the order they entered.
    std::vector<Ref<CreepScript>> listTarget;
    std::vector<Ref<CreepScript>> targetsLockedOn;
    std::vector<CreepScript*> targetBuffer;
    float sqrRange = 0;
    // The game time after which it may fire again.
    float timeAttackCurrent = 1;
    float turretRotationSpeed = 0;
    KeptAngle turretAim;

    Event<> onFire;
};

}  // namespace game
