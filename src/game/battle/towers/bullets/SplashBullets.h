#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/attachers/DOTAttacherScript.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// A bullet that hits every creep within its splash radius, whatever their kind.
class BulletSplashScript : public BulletScript {
public:
    HUB_PARTS(levelManager);

    static void Describe(auto& d) {
        BulletScript::Describe(d);
        FIELDS(d, attachSplashToTarget);
    }

protected:
    void DealDamage() override;
    bool AttachesToTarget() const override { return attachSplashToTarget; }
    void HitCreepsInCircle();
    virtual void AfterSplashHit(CreepScript&) {}

private:
    // Off, the effect stays where the bullet burst.
    bool attachSplashToTarget = true;
};

// Poisons all that it hits, and its target twice. These poisons stack.
class BulletSplashDot : public BulletSplashScript {
public:
    static void Describe(auto& d) {
        BulletSplashScript::Describe(d);
        FIELDS(d, dotAttacher);
    }

protected:
    void DealDamage() override;
    void AfterSplashHit(CreepScript& creep) override { AddDot(creep); }

private:
    void AddDot(CreepScript& creep);

    Ref<DOTAttacherScript> dotAttacher;
};

// Leaves frostbite, which deals the hit's damage once more over time, on all that it hits and on its target twice.
class BulletSlowDOT : public BulletSplashScript {
protected:
    void DealDamage() override;
    void AfterSplashHit(CreepScript& creep) override { AttachSticky(creep); }

private:
    void AttachSticky(CreepScript& creep);
};

// A shell that gathers speed. If its target dies it flies on, and bursts where that was last seen.
class BulletSplashMortarScript : public BulletSplashScript {
public:
    void HandleUpdate() override;
    void SetVisual(Sprite sprite) override;

    HUB_PARTS(run);

    static void Describe(auto& d) {
        BulletSplashScript::Describe(d);
        REQUIRED_FIELDS(d, movementCurve);
        FIELDS(d, onSetLevel, bullet);
    }

protected:
    void OnInitialize() override { onSetLevel.Invoke(shot.level); }

private:
    Curve movementCurve;
    IntEvent onSetLevel;
    Ref<SpriteRenderer> bullet;
};

}  // namespace game
