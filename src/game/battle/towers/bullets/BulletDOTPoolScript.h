#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/bullets/BulletScript.h"

namespace game {

// Leaves a puddle where its target stands.
class BulletDOTPoolScript : public BulletScript {
protected:
    void DealDamage() override;
};

}  // namespace game
