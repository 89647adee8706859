/*
 * Holds the crystal balance together with its display text. Gains and spends both end in
 * SetMediumCurrency, which stores the whole amount, marks it for saving, refreshes the text and
 * then tells the listeners.
 */
#include "game/economy/currency/MediumCurrencyController.h"

#include "game/economy/currency/WholeAmount.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(MediumCurrencyController);

void MediumCurrencyController::OnInitialize() {
    LoadData();
    // Old and new balance are the same here, so listeners get a first value without seeing a gain.
    Announce(MediumCurrency());
}

bool MediumCurrencyController::LoadData() {
    // The hub loads a second time after its restart, by when a wave reward may have been paid.
    if (IsDirty()) return controllers->save->HasKey(PersistedFieldName());

    const bool wasStored = PersistedGameBehaviour::LoadData();
    State().mediumCurrency.MakeSafe();
    mediumCurrencyString = MediumCurrency().ValueString();
    return wasStored;
}

void MediumCurrencyController::GainCurrency(const BigValue& amount, MediumCurrencySource source) {
    // Refused gains make no sound and raise no event.
    if (source == MediumCurrencySource::Cheat || amount <= 0) return;
    SetMediumCurrency(MediumCurrency() + amount);
    controllers->audio->PlayMediumCurrencyEarnedSound();
}

bool MediumCurrencyController::CanAfford(const BigValue& amount) const {
    // Both sides are rounded to the nearest whole number: a price of 9.6 counts as 10, so a
    // balance of 9 is not enough. Negative prices are refused.
    return amount >= 0 && std::nearbyint(MediumCurrency().ToFloat()) >= std::nearbyint(amount.ToFloat());
}

bool MediumCurrencyController::SpendCurrency(const BigValue& amount, MediumCurrencySink sink, std::string_view id) {
    if (!CanAfford(amount)) return false;
    SetMediumCurrency(MediumCurrency() - amount);
    Analytics::LogMediumCurrencySink(sink, id, amount.ToInt());
    return true;
}

void MediumCurrencyController::SetMediumCurrency(const BigValue& value) {
    const BigValue oldBalance = std::exchange(State().mediumCurrency, WholeAmount(value));
    SetDirty();
    // The text has to be renewed before Announce, which sends it to the listeners.
    mediumCurrencyString = MediumCurrency().ValueString();
    Announce(oldBalance);
}

void MediumCurrencyController::Announce(const BigValue& oldBalance) {
    onCurrencyChanged.Invoke(oldBalance, MediumCurrency());
    onCurrencyChangedSimple.Invoke(mediumCurrencyString);
}

}  // namespace game
