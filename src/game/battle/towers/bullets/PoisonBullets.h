#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// The three bullets of the poison family. This one poisons its target, or starts that poison over.
class BulletDOTScript : public BulletScript {
protected:
    void DealDamage() override;
};

// Leaves a puddle where its target stands.
class BulletDOTPoolScript : public BulletScript {
protected:
    void DealDamage() override;
};

// Leaves a poison that spreads.
class BulletDOTInfestationScript : public BulletScript {
protected:
    EffectValues AttacherSettings() const override { return shot.effect; }
};

}  // namespace game
