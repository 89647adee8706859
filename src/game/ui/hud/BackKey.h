#pragma once

#include "game/Prelude.h"

namespace game {

class BaseGameController;

// What the device's back key does in the battle when no screen takes it: it asks whether to quit.
class BackKey : public Tracked {
public:
    // A video being fetched or shown keeps the key to itself.
    BackKey(BaseGameController& controllers, std::function<bool()> isWaitingForAd)
        : controllers(&controllers), isWaitingForAd(std::move(isWaitingForAd)) {}

    void HandleBackButton();

private:
    Ref<BaseGameController> controllers;
    std::function<bool()> isWaitingForAd;
};

}  // namespace game
