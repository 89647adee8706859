#pragma once

#include "game/Prelude.h"
#include "game/base/settings/MediumCurrencyPackData.h"

namespace game {

// The crystal packs that the shop sells for gems.
struct MediumCurrencySettings {
    MediumCurrencySettings();

    // Null, with an error line, when no pack is of that type.
    const MediumCurrencyPackData* TryGetPackData(MediumCurrencyPackType type) const;

    static constexpr void Describe(auto& d) { FIELDS(d, packs); }

    std::vector<MediumCurrencyPackData> packs;
};

}  // namespace game
