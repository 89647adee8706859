#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/attachers/DOTAttacherScript.h"
#include "game/battle/towers/bullets/BulletSplashScript.h"

namespace game {

// Poisons all that it hits, and its target twice. These poisons stack.
class BulletSplashDot : public BulletSplashScript {
public:
    static constexpr void Describe(auto& d) {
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

}  // namespace game
