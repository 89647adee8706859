#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Hides its object, to keep a developer's aid out of the game without deleting it.
class DebugKillScript : public Component {
private:
    void OnCreate() override { Hide(); }
};

}  // namespace game
