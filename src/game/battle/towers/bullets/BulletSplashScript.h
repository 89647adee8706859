#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// A bullet that hits every creep within its splash radius, whatever their kind.
class BulletSplashScript : public BulletScript {
public:
    HUB_PARTS(levelManager);

    static constexpr void Describe(auto& d) {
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

}  // namespace game
