#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"

namespace game {

class InfoScript;
class InGameMenu;

// What the device's back key does in the battle when no screen takes it: it asks whether to quit.
class BackKey : public Tracked {
    using HubOwner = BackKey;

public:
    HUB_PARTS(infoBox, inGameMenu, tutorial);

    // A video being fetched or shown keeps the key to itself.
    BackKey(BaseGameController& hub, std::function<bool()> isWaitingForAd)
        : hub(&hub), isWaitingForAd(std::move(isWaitingForAd)) {}

    void HandleBackButton();

private:
    template <class Parts, class Owner>
    friend class HubReach;
    // The hub that owns it, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> BackKey::*HubOf = &BackKey::hub;

    std::function<bool()> isWaitingForAd;
};

}  // namespace game
