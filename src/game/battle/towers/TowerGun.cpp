/*
 * Chooses which creeps a tower shoots at and sends the bullets. Creeps wait in `listTarget`; an
 * update drops the lost locks, then Refill filters and sorts the waiting creeps in `targetBuffer`
 * and copies the first of them into the free slots. Each update leaves the locked slots at the
 * front, which is why HasTarget and LookAtTarget read only the first. SetSlots has to come before
 * these, since they need at least one slot.
 */
#include "game/battle/towers/TowerGun.h"

#include "game/base/utility/ArrayExtensions.h"
#include "game/base/values/Distance.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/battle/towers/stats/TowerCardState.h"

namespace game {

void TowerGun::Reserve(std::size_t creeps) {
    listTarget.reserve(creeps);
    targetBuffer.reserve(creeps);
}

void TowerGun::Forget() {
    // The slots are emptied but not removed, so reading the front one stays valid.
    std::fill(targetsLockedOn.begin(), targetsLockedOn.end(), nullptr);
    listTarget.clear();
}

void TowerGun::AddTarget(CreepScript* creep) {
    // A creep listed twice could take two slots in one refill, because Refill compares candidates
    // with the locked slots and not with each other.
    if (creep && std::find(listTarget.begin(), listTarget.end(), creep) == listTarget.end())
        listTarget.emplace_back(creep);
}

void TowerGun::RemoveTarget(CreepScript* creep) {
    std::erase_if(listTarget, [creep](const CreepScript* each) { return !each || each == creep || each->IsDead(); });
    // Slots are emptied in place, which can leave a gap until the next FrontSort.
    for (Ref<CreepScript>& slot : targetsLockedOn)
        if (slot == creep) slot = nullptr;
}

void TowerGun::SetSlots(int count) {
    // Even a count of 0 gives one slot, because the front slot is read without a check.
    targetsLockedOn.assign(std::max(1, count), nullptr);
}

void TowerGun::UpdateTargetsLockedOn(Vec2 from, const TowerCardState& card) {
    const int need = CleanupTargetsLockedUp(from);
    if (need <= 0) return;
    const float range = card.Range();
    // Kept squared for IsInSqrRange: a range of 3 is stored as 9.
    sqrRange = range * range;
    if (card.towerSetup->targetingBehaviour != TargetingType::None) SmartTargeting(need, from, card);
}

int TowerGun::CleanupTargetsLockedUp(Vec2 from) {
    for (Ref<CreepScript>& slot : targetsLockedOn) {
        if (!slot) continue;
        // A dead or protected creep leaves the candidates too, while one out of range loses only
        // its lock and can be locked again later. RemoveTarget empties slots without resizing the
        // vector, so this loop may go on.
        if (slot->IsDead() || slot->IsProtected())
            RemoveTarget(slot);
        else if (!Distance::IsInSqrRange(from, slot->Position(), sqrRange))
            slot = nullptr;
    }
    // If the middle one of three slots was lost, two locks move to the front and the answer is 1.
    return static_cast<int>(targetsLockedOn.size()) - FrontSort(targetsLockedOn);
}

// The one refill: the living creeps in range that are not locked yet and pass `include`, in `order`, fill up to
// `need` of the slots behind those still locked, and the slots after them are freed.
void TowerGun::Refill(int need, Vec2 from, const auto& order, const auto& include) {
    if (need <= 0) return;
    targetBuffer.clear();
    for (CreepScript* creep : listTarget) {
        if (!creep || creep->IsDead() || creep->IsProtected()) continue;
        if (!Distance::IsInSqrRange(from, creep->Position(), sqrRange)) continue;
        if (std::find(targetsLockedOn.begin(), targetsLockedOn.end(), creep) != targetsLockedOn.end()) continue;
        if (include(*creep)) targetBuffer.push_back(creep);
    }
    SortCW(targetBuffer, [&order](const CreepScript* a, const CreepScript* b) { return order(*a) < order(*b); });
    const auto locked = static_cast<std::size_t>(FrontSort(targetsLockedOn));
    // The last bound keeps the copy inside the slots when a caller asks for more than are free: a
    // need of 3 with 4 candidates and 1 of 3 slots locked places 2.
    const std::size_t placed =
        std::min({static_cast<std::size_t>(need), targetBuffer.size(), targetsLockedOn.size() - locked});
    std::copy_n(targetBuffer.begin(), placed, targetsLockedOn.begin() + locked);
    std::fill(targetsLockedOn.begin() + locked + placed, targetsLockedOn.end(), nullptr);
}

void TowerGun::SmartTargeting(int need, Vec2 from, const TowerCardState& card) {
    const TowerSetup& setup = *card.towerSetup;
    const bool needsLackingEffect = setup.targetingBehaviour == TargetingType::AttackNotAffected;
    Refill(
        need, from, [&card](const CreepScript& creep) { return TargetOrder(creep, card); },
        [&](const CreepScript& creep) {
            return setup.AllowedToTarget(creep.Resistance()) && (!needsLackingEffect || LacksEffect(creep, card));
        });
}

void TowerGun::SmartTargeting(int need, Vec2 from, const TargetKey& order, const TargetTest& include) {
    // Calling an empty std::function throws, so it is tested first.
    Refill(need, from, order, [&include](const CreepScript& creep) { return !include || include(creep); });
}

bool TowerGun::LacksEffect(const CreepScript& creep, const TowerCardState& card) {
    // One missing effect is enough: a creep that is slowed but not stunned still qualifies for a
    // card that does both. A card with none of these effects finds no creep lacking.
    return (card.Slow() != 0 && !creep.IsSlowed()) || (card.Stun() > 0 && !creep.IsStunned()) ||
           (card.DotDamage() > 0 && !creep.HasDotAttacher());
}

float TowerGun::TargetOrder(const CreepScript& creep, const TowerCardState& card) {
    const TowerSetup& setup = *card.towerSetup;
    switch (setup.targetingBehaviour) {
        case TargetingType::AttackLast: return creep.state.totalDistanceTraveled();
        case TargetingType::AttackWeakest: return creep.state.GetLifePercentage();
        case TargetingType::TargetsAsPriority: return static_cast<float>(setup.GetTargetPriority(creep.Resistance()));
        // Negated so that the creep furthest along comes first: distances of 10 and 30 give -10
        // and -30.
        default: return -creep.state.totalDistanceTraveled();
    }
}

void TowerGun::Spin(Object& turning, float delta) const {
    // Wraps at a full turn, so 350 degrees plus 20 become 10.
    turning.SetLocalRotation(Repeat(turning.LocalRotation() + turretRotationSpeed * delta, 360));
}

void TowerGun::LookAtTarget(Object& turning) {
    // An aim of 90 degrees becomes a rotation of 0. Without a target the turret keeps its last
    // rotation.
    if (const CreepScript* first = targetsLockedOn.front())
        turning.SetLocalRotation(turretAim.Of(first->Position() - turning.Position()) - 90);
}

void TowerGun::Fire(BulletController& pool, const Shot& shot, Vec2 muzzle, float scale, const Sprite* visual) {
    // Empty slots are skipped and onFire is raised once per bullet. The time of the next shot is
    // left to SetNextShot.
    for (CreepScript* creep : targetsLockedOn) {
        if (!creep) continue;
        BulletScript& bullet = pool.Fire(shot, muzzle, scale, *creep);
        if (visual) bullet.SetVisual(*visual);
        onFire.Invoke();
    }
}

}  // namespace game
