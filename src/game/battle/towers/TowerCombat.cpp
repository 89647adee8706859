/*
 * Finds creeps for a tower and shoots at them. Trigger contacts fill a list of candidates; each
 * targeting step drops stale locks, fills the free slots from that list by the setup's targeting
 * rule and, when the attack time has passed, sends one bullet to each lock. Empty slots are null
 * and gathered at the back, and both the filling and the test for a target rely on that order.
 */
#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/base/settings/HapticSettings.h"
#include "game/base/utility/ArrayExtensions.h"
#include "game/base/values/Distance.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/device/HapticController.h"

namespace game {

// How a tower picks its targets and fires at them.

void TowerBase::OnTriggerEnter(CircleCollider& other) {
    AddTarget(other.GetComponent<CreepScript>());
}

void TowerBase::OnTriggerExit(CircleCollider& other) {
    RemoveTarget(other.GetComponent<CreepScript>());
}

// Creeps of every kind are listed, since a card switch can change which of them the tower may shoot.
void TowerBase::AddTarget(CreepScript* creep) {
    // A collider without a creep is ignored. Listing a creep once matters, because a second entry
    // could take a second slot in the same step.
    if (creep && std::find(listTarget.begin(), listTarget.end(), creep) == listTarget.end())
        listTarget.emplace_back(creep);
}

void TowerBase::RemoveTarget(CreepScript* creep) {
    std::erase_if(listTarget, [creep](const CreepScript* each) { return !each || each == creep || each->IsDead(); });
    // Slots are emptied, not erased, so their number stays what UpdateTargetingAmount() set.
    // CleanupTargetsLockedUp() calls this while it walks the same slots.
    for (Ref<CreepScript>& slot : targetsLockedOn)
        if (slot == creep) slot = nullptr;
}

void TowerBase::UpdateTargetingAmount() {
    // At least one slot must exist, since aiming and firing read the front one without checking
    // the size. Assigning also clears the old locks.
    targetsLockedOn.assign(std::max(1, boundCard ? boundCard->Stats().targetCount : 1), nullptr);
}

void TowerBase::UpdateTargeting(bool canFire) {
    if (!HasCard()) return;
    trigger->radius = Range();
    if (isInStash) return;
    UpdateTargetsLockedOn();
    if (!canFire) return;

    if (towerTurning && GetCardID() == CardID::L_TowerSTC_Multishot)
        towerTurning->SetLocalRotation(
            Repeat(towerTurning->LocalRotation() + turretRotationSpeed * Time::Delta(), 360));
    else if (towerTurning)
        LookAtTarget();
    if (controllers->run.GameTime() > timeAttackCurrent) Attack();
}

void TowerBase::UpdateTargetsLockedOn() {
    const int need = CleanupTargetsLockedUp();
    if (need <= 0) return;
    const float range = boundCard->Range();
    // Squared once for the distance tests: a range of 3 stores 9, and a creep 2 across and 2 up is
    // at 8, inside it.
    sqrRange = range * range;
    if (Definition().targetingBehaviour != TargetingType::None) SmartTargeting(need);
}

// Answers the number of free slots, which it leaves at the back.
int TowerBase::CleanupTargetsLockedUp() {
    for (Ref<CreepScript>& slot : targetsLockedOn) {
        if (!slot) continue;
        if (slot->IsDead() || slot->IsProtected())
            RemoveTarget(slot);
        else if (!Distance::IsInSqrRange(Position(), slot->Position(), sqrRange))
            slot = nullptr;
    }
    // FrontSort answers how many slots are filled: with locks in the first and third of three
    // slots, it packs them together and one slot is free.
    return static_cast<int>(targetsLockedOn.size()) - FrontSort(targetsLockedOn);
}

void TowerBase::SmartTargeting(int need) {
    targetBuffer.clear();
    for (CreepScript* creep : listTarget)
        if (creep && CanLock(*creep)) targetBuffer.push_back(creep);
    SortCW(targetBuffer,
           [this](const CreepScript* a, const CreepScript* b) { return TargetOrder(*a) < TargetOrder(*b); });
    // Writes only the free slots at the back, so existing locks stay. With three slots, two of
    // them free, and one candidate, the second slot is filled and the third stays null.
    std::copy_n(targetBuffer.begin(), std::min<std::size_t>(need, targetBuffer.size()), targetsLockedOn.end() - need);
}

bool TowerBase::CanLock(const CreepScript& creep) const {
    if (creep.IsDead() || creep.IsProtected() || !Definition().AllowedToTarget(creep.Resistance())) return false;
    if (!Distance::IsInSqrRange(Position(), creep.Position(), sqrRange)) return false;
    // A creep that is already locked must not take another slot.
    if (std::find(targetsLockedOn.begin(), targetsLockedOn.end(), &creep) != targetsLockedOn.end()) return false;
    return Definition().targetingBehaviour != TargetingType::AttackNotAffected || LacksEffect(creep);
}

bool TowerBase::LacksEffect(const CreepScript& creep) const {
    // One missing effect is enough: a card that slows and stuns still locks a creep that is slowed
    // but not stunned. A card with none of the three effects finds no target under this rule.
    return (boundCard->Slow() != 0 && !creep.IsSlowed()) || (boundCard->Stun() > 0 && !creep.IsStunned()) ||
           (boundCard->DotDamage() > 0 && !creep.HasDotAttacher());
}

// Lower is locked first.
float TowerBase::TargetOrder(const CreepScript& creep) const {
    // For creeps that have travelled 12 and 30, AttackLast locks the 12 first. The default negates
    // the distance, and as -30 is below -12 it locks the 30 first.
    switch (Definition().targetingBehaviour) {
        case TargetingType::AttackLast: return creep.state.totalDistanceTraveled();
        case TargetingType::AttackWeakest: return creep.state.GetLifePercentage();
        case TargetingType::TargetsAsPriority:
            return static_cast<float>(Definition().GetTargetPriority(creep.Resistance()));
        default: return -creep.state.totalDistanceTraveled();
    }
}

void TowerBase::LookAtTarget() {
    // With several locks the turret follows the first; with none it keeps its last rotation.
    if (const CreepScript* first = targetsLockedOn.front())
        towerTurning->SetLocalRotation(turretAim.Of(first->Position() - towerTurning->Position()) - 90);
}

void TowerBase::ResetAttackTimer() {
    SetFireState(TowerFireState::Charging);
    float interval = AttackInterval() * gameSettings().Balance().speedTowerAttack;
    if (controllers->ads->boosts.IsBonusTowerSpeedActive()) interval /= adSettings().multiplierBonusTowerSpeed;
    // A base interval of 1.5 with a setting of 1 and a bonus of 3 waits 0.5 seconds, so the charge
    // animation runs at speed 2. An interval of 0 must not reach the division.
    if (HasAnimatedTurretCharge && interval > 0)
        turretAnimator->SetFloatAt(chargeSpeed.In(*turretAnimator), 1 / interval);
    timeAttackCurrent = controllers->run.GameTime() + interval;
}

void TowerBase::Attack() {
    if (AttackTargets()) {
        SetFireState(TowerFireState::Firing);
        ResetAttackTimer();
    } else if (fireState != TowerFireState::Ready) {
        SetFireState(TowerFireState::Ready);
        onReadyToFire.Invoke();
    }
}

Ref<BulletController> TowerBase::GetBulletController() const {
    return controllers->bullets->GetBulletController(type(), boundCard->attackType);
}

bool TowerBase::AttackTargets() {
    // The locks were packed to the front just before, so an empty first slot means that there is
    // no target.
    if (!targetsLockedOn.front()) return false;
    const Ref<BulletController> pool = GetBulletController();
    if (!pool) return false;

    const Shot shot{boundCard->towerSetup,
                    Level(),
                    Damage(),
                    {DotDamage(), DotInterval(), DotSteps(), Splash(), Stun(), Slow()},
                    Bounce()};
    const bool isMortar = GetCardID() == CardID::L_TowerSplash_Mortar;
    const Vec2 muzzle = (moduleTurret ? moduleTurret->Nozzle() : *socketNozzle).Position();
    // The event is raised for each bullet, while the reload and the haptic feedback below come
    // once for the whole volley.
    for (CreepScript* creep : targetsLockedOn) {
        if (!creep) continue;
        BulletScript& bullet = pool->Fire(shot, muzzle, dragged ? 2 : 1, *creep);
        if (isMortar && spriteTop) bullet.SetVisual(spriteTop->sprite);
        onFire.Invoke();
    }

    if (isMortar) baseAnimator->SetTrigger("Reload");
    if (dragged) controllers->hapticController->Feedback(gameSettings().hapticSettings->towerDraggingShot);
    return true;
}

}  // namespace game
