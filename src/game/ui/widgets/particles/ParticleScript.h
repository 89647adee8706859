#pragma once

#include "game/Prelude.h"

namespace game {

// Destroys a one-shot effect shortly after it has started.
class ParticleScript : public Component {
protected:
    void OnStart() override;
};

}  // namespace game
