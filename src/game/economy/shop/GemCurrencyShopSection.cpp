/*
 * Gives gem packs to the buttons in order. Initialization lays out all six, and a screen that
 * wants fewer calls InitializeSet again with its own list.
 */
#include "game/economy/shop/GemCurrencyShopSection.h"

namespace game {

REGISTER(GemCurrencyShopSection);

void GemCurrencyShopSection::InitializeAllGempacks() {
    using enum IAP_GemPackID;
    InitializeSet(std::array{Small, Medium, Large, Huge, Mega, Giga});
}

void GemCurrencyShopSection::InitializeSet(std::span<const IAP_GemPackID> showThese) {
    for (std::size_t i = 0; i < buyGems.size(); ++i) {
        // With three packs and six buttons, buttons 0 to 2 are set up and 3 to 5 hidden.
        buyGems[i]->SetActive(i < showThese.size());
        if (i < showThese.size())
            buyGems[i]->Initialize(*this, {this, &GemCurrencyShopSection::Buy},
                                   {this, &GemCurrencyShopSection::OnPurchase}, showThese[i]);
    }
}

void GemCurrencyShopSection::UpdatePacks() {
    for (const Ref<IAP_Pack>& pack : buyGems)
        if (pack->IsActiveSelf()) pack->UpdateShopdata();
}

}  // namespace game
