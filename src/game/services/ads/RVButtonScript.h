#pragma once

#include "game/Prelude.h"

namespace game {

// Keeps the button on its object pressable only while a video can be shown.
class RVButtonScript : public Component {
private:
    void OnCreate() override { button = GetComponent<Button>(); }
    void OnUpdate() override;

    Ref<Button> button;
};

}  // namespace game
