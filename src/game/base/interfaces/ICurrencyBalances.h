#pragma once

#include "game/Prelude.h"
#include "game/base/values/BigValue.h"

namespace game {

// The two balances that a page header shows, and the events that tell of their changes. The economy keeps
// them; a header reaches them through its controllers.
class ICurrencyBalances {
public:
    virtual ~ICurrencyBalances() = default;

    virtual std::string MediumCurrencyString() const = 0;
    virtual std::string PremiumCurrencyString() const = 0;
    // The old and the new crystal balance.
    virtual Event<BigValue, BigValue>& MediumCurrencyChanged() = 0;
    // The new gem balance as it is shown.
    virtual Event<std::string>& PremiumCurrencyChanged() = 0;
};

}  // namespace game
