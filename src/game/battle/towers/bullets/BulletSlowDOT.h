#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletSplashScript.h"

namespace game {

// Leaves frostbite, which deals the hit's damage once more over time, on all that it hits and on its target twice.
class BulletSlowDOT : public BulletSplashScript {
public:
    HUB_PARTS(audio);

protected:
    void DealDamage() override;
    void AfterSplashHit(CreepScript& creep) override { AttachSticky(creep); }

private:
    void AttachSticky(CreepScript& creep);
};

}  // namespace game
