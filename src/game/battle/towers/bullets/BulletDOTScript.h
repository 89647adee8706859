#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// The three bullets of the poison family. This one poisons its target, or starts that poison over.
class BulletDOTScript : public BulletScript {
protected:
    void DealDamage() override;
};

}  // namespace game
