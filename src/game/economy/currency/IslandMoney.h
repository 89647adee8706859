#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"
#include "game/base/values/BigValue.h"

namespace game {

// The money of the island in play, which its stage's record holds. Every coin of an island is earned and spent
// here: the sum over all islands follows each change, and each change of the island's money is announced, so that
// what shows it listens instead of being told.
class IslandMoney {
    using HubOwner = IslandMoney;

public:
    explicit IslandMoney(BaseGameController& hub) : hub(&hub) {}

    const BigValue& Amount() const;
    // Never a negative amount.
    bool CanAfford(const BigValue& amount) const;
    // An event without money of its own pays into the island that the player came from.
    void Earn(const BigValue& amount);
    // All or nothing.
    bool Spend(const BigValue& amount);

    // The island's record alone: the sum over all islands is left to the caller. With crowd funding, what the
    // island holds goes towards an amount it cannot pay whole.
    bool Credit(const BigValue& amount);
    bool Debit(BigValue amount, bool crowdFunding);

    // The island's money after a change, and what was gained by it (0 for a spend).
    Event<BigValue, BigValue> onChange;

private:
    // What it uses of the hub that owns it.
    HUB_PARTS(audio, globalMoneyController, playerController, save, stageActive);

private:
    template <class Parts, class Owner>
    friend class HubReach;
    // The hub, reached only through the parts above.
    Ref<BaseGameController> hub;
    static constexpr Ref<BaseGameController> IslandMoney::*HubOf = &IslandMoney::hub;
};

}  // namespace game
