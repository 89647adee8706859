#pragma once

#include "game/Prelude.h"

namespace game {

class BaseGameController;
class ICurrencyBalances;
class IScreenHub;

// The part `interfaces` of the hub: two controllers as what the base's own classes need of them.
class HubInterfaces {
public:
    explicit HubInterfaces(BaseGameController& hub) : hub(&hub) {}
    HubInterfaces(const HubInterfaces&) = delete;
    HubInterfaces& operator=(const HubInterfaces&) = delete;
    ~HubInterfaces() = default;

    IScreenHub& ScreenHub() const;
    ICurrencyBalances& Balances() const;

private:
    BaseGameController* hub;
};

}  // namespace game
