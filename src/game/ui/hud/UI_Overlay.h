#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// Darkens the HUD while a sequence plays on the battlefield.
class UI_Overlay : public GameBehaviour {
public:
    void SetVisible(bool visible) { mainAnimator->SetBool("Show", visible); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, mainAnimator);
    }

private:
    Ref<Animator> mainAnimator;
};

}  // namespace game
