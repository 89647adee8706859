#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Hides its object in every build but a developer's.
class DeveloperOnly : public Component {
private:
    void OnCreate() override;
};

}  // namespace game
