#pragma once

#include "game/Prelude.h"
#include "game/ui/screens/InfoPopup.h"
#include "game/economy/currency/CurrencyType.h"

namespace game {

// A screen that shows a reward track, and can fly its payment to the screen's own counters.
class ICurrencyParticleTargets : public InfoPopup {
public:
    virtual void PlayCurrencyParticles(CurrencyType currencyType, Vec2 position, int amount) = 0;
};

}  // namespace game
