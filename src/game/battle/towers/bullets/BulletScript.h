#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/battle/towers/attachers/AttacherScript.h"

namespace game {

class BulletController;
class TowerSetup;

// What a tower loads into a bullet. A ricochet carries it on.
struct Shot {
    std::shared_ptr<const TowerSetup> definition;
    // The tower's.
    int level = 0;
    BigValue damage;
    EffectValues effect;
    // Ricochets left, and their way along the path: 1, -1, or 0 to leave it to chance.
    int bounce = 0;
    int bounceDirection = 0;
};

// A pooled projectile that flies at one creep and hits it on arrival. If the creep dies first the bullet is spent.
// Subclasses differ in what arrival does and in how they fly.
class BulletScript : public GameBehaviour {
public:
    void Initialize(BulletController& parent);
    virtual void Fire(const Shot& load, Vec2 from, float scale, CreepScript& creep);
    virtual void SetVisual(Sprite) {}
    void HandleUpdate() override;
    void Deactivate();

    HUB_PARTS(attachers, enemies, run, stageActive, audio);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, Type);
        FIELDS(d, MovementSpeed, trail, body, onHitTarget);
    }

protected:
    using GameBehaviour::Initialize;

    // On arrival.
    virtual void DealDamage();
    virtual void HandleMovement(float fraqJourney);
    virtual void Bounce();
    // What the effect of an arrival is given.
    virtual EffectValues AttacherSettings() const;
    virtual bool AttachesToTarget() const { return true; }

    void Hit(CreepScript& creep, bool mainTarget);
    // The card's effect template for this level and target; null when there is none.
    AttacherScript* GetAttacher() const;
    void SpawnAttacher();
    AttacherScript& Attach(AttacherScript& original, CreepScript* creep, Vec2 position,
                           const EffectValues& values) const;

    void FlyAt(CreepScript& creep);
    // Null once the creep has died, even if its object is back on the path.
    CreepScript* LiveTarget() const;
    // 1 on arrival.
    float Journey() const;
    void FaceTowards(Vec2 point);
    bool CanBounce() const;
    Ref<CreepScript> NextRicochetTarget() const;

    Shot shot;
    Ref<CreepScript> target;
    // Where the target was last seen alive.
    Vec2 lastTargetPosition{0};
    Vec2 startPosition{0};
    float scaleStart = 1;
    // The family whose damage it counts as.
    TowerType Type = TowerType::NONE;

private:
    void OnUpdate() override { HandleUpdate(); }
    void HandleSpecialDamage(CreepScript& creep) const;

    // World units a second.
    float MovementSpeed = 5;
    Ref<TrailRenderer> trail;
    // Turned so that its up axis points the way.
    Ref<Object> body;
    Vector3Event onHitTarget;

    Ref<BulletController> controller;
    int targetID = -1;
    bool targetIsBoss = false;
    double startTime = 0;
    float distance = 0;
};

}  // namespace game
