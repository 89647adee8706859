#pragma once

#include "game/Prelude.h"
#include "game/base/ui/UI_TargetedParticles.h"

namespace game {

// The two currency emitters that draw over every screen.
class UI_Particles : public GameBehaviour {
public:
    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, gemsParticle, mediumCurrency);
    }

    Ref<UI_TargetedParticles> gemsParticle;
    Ref<UI_TargetedParticles> mediumCurrency;

protected:
    void OnInitialize() override;
};

}  // namespace game
