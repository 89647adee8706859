#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// Leaves a poison that spreads.
class BulletDOTInfestationScript : public BulletScript {
protected:
    EffectValues AttacherSettings() const override { return shot.effect; }
};

}  // namespace game
