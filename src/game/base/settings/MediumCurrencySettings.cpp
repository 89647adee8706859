/*
 * Supplies the default packs and finds one by type.
 */
#include "game/base/settings/MediumCurrencySettings.h"

#include "game/base/DevLog.h"

namespace game {

// Each entry gives type, price and gain; every default pack yields 10 crystals per gem.
MediumCurrencySettings::MediumCurrencySettings()
    : packs{{MediumCurrencyPackType::Small, 100, 1000},
            {MediumCurrencyPackType::Medium, 200, 2000},
            {MediumCurrencyPackType::Large, 500, 5000}} {}

// The first match wins. The pointer leads into `packs`, so changing that list can invalidate it.
const MediumCurrencyPackData* MediumCurrencySettings::TryGetPackData(MediumCurrencyPackType type) const {
    for (const MediumCurrencyPackData& pack : packs)
        if (pack.type == type) return &pack;
    DevLog::LogError(this, "[Medium Currency] No pack data defined for '{0}'", EnumText(type));
    return nullptr;
}

}  // namespace game
