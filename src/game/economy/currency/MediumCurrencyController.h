#pragma once

#include "game/Prelude.h"
#include "game/base/PersistedGameBehaviour.h"
#include "game/base/values/BigValue.h"
#include "game/economy/currency/MediumCurrencySink.h"
#include "game/economy/currency/MediumCurrencySource.h"

namespace game {

struct MediumCurrencyState {
    static constexpr void Describe(auto& d) { FIELDS(d, mediumCurrency); }

    BigValue mediumCurrency;
};

// Keeps the player's crystals, which pay for card levels and the daily deal. Screens that show the
// balance listen to its events while they are open.
class MediumCurrencyController : public PersistedGameBehaviour<MediumCurrencyState> {
public:
    const BigValue& MediumCurrency() const { return State().mediumCurrency; }
    const std::string& MediumCurrencyString() const { return mediumCurrencyString; }

    void GainCurrency(const BigValue& amount, MediumCurrencySource source);
    // Compares whole numbers, as the player sees them.
    bool CanAfford(const BigValue& amount) const;
    bool SpendCurrency(const BigValue& amount, MediumCurrencySink sink, std::string_view id);

    void OnInitialize() override;
    bool LoadData() override;
    static constexpr std::string_view SAVE_MediumCurrency = "MediumCurrency";
    std::string_view PersistedFieldName() const override { return SAVE_MediumCurrency; }

    HUB_PARTS(save, audio);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, onCurrencyChanged, onCurrencyChangedSimple);
    }

    // The old balance, then the new one.
    Event<BigValue, BigValue> onCurrencyChanged;
    Event<std::string> onCurrencyChangedSimple;

private:
    void SetMediumCurrency(const BigValue& value);
    void Announce(const BigValue& oldBalance);

    std::string mediumCurrencyString;
};

}  // namespace game
