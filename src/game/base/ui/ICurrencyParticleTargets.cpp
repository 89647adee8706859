/*
 * Sends particles from a position to the matching counter in the page header, and sets that header
 * up when the screen is initialised. Currencies other than hard and medium play nothing here.
 */
#include "game/base/ui/ICurrencyParticleTargets.h"

#include "game/base/ui/UI_InfoTop.h"
#include "game/base/ui/UI_TargetedParticles.h"

namespace game {

void ICurrencyParticleTargets::PlayCurrencyParticles(CurrencyType currencyType, Vec2 position, int amount) {
    const auto sum = static_cast<float>(amount);
    if (currencyType == CurrencyType::Hard)
        ParticlesHardCurrency()->PlayOverTime(position, topUI->TargetCurrencyHard(), sum);
    if (currencyType == CurrencyType::Medium)
        ParticlesMediumCurrency()->PlayOverTime(position, topUI->TargetCurrencyMedium(), sum);
}

void ICurrencyParticleTargets::OnInitialize() {
    topUI->SetShowExit(false);
    topUI->Initialize(*this);
}

}  // namespace game
