#pragma once

#include "game/Prelude.h"

namespace game {

// Has the last word on whether an interstitial may show, and hears when one has ended.
class IAdTracker {
public:
    virtual ~IAdTracker() = default;

    virtual bool ShouldInterstitial() = 0;
    virtual void DidInterstitial() = 0;
};

}  // namespace game
