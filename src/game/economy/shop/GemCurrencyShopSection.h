#pragma once

#include "game/Prelude.h"
#include "game/economy/packs/PackSection.h"

namespace game {

// The row of gem packs, in the shop and in the quick shop.
class GemCurrencyShopSection : public PackSection {
public:
    // One button for each pack, as far as they go; the buttons left over are hidden.
    void InitializeSet(std::span<const IAP_GemPackID> showThese);
    void UpdatePacks();

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, buyGems);
    }

private:
    void OnInitialize() override { InitializeAllGempacks(); }
    void InitializeAllGempacks();

    std::vector<Ref<IAP_Pack>> buyGems;
};

}  // namespace game
