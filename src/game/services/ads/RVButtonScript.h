#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Keeps the button on its object pressable only while a video can be shown. The screen or section that holds
// it initialises it, and until then it leaves the button as it is.
class RVButtonScript final : public GameBehaviour {
public:
    HUB_PARTS(adService);

private:
    void OnCreate() override { button = GetComponent<Button>(); }
    void OnUpdate() override;

    Ref<Button> button;
};

}  // namespace game
