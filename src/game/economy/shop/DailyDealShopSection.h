#pragma once

#include "game/Prelude.h"
#include "game/economy/shop/DailyDealCardUI.h"

namespace game {

// The shop's row of three cards that can each be bought once for crystals, with the time until the
// next row. A deal that changes before the player's eyes is swapped in the middle of an animation.
class DailyDealShopSection : public GameBehaviour {
public:
    void UpdateDailyDeals(const std::vector<DailyDealInfo>& deal, bool showAsNewDeal, bool newDailyDeal,
                          int refreshCounter);
    void RefreshCards();
    void HandleUpdate() override;

    HUB_PARTS(cardController, infoBox, premium);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, textSetterTime, cardController, newSticker, dailyDealAnimator, cards);
        OPERATIONS(d, RefreshCards);
    }

private:
    void OnInitialize() override;
    bool CheckForValidDeal(int refreshCounter) const;
    void PurchaseDailyDeal(int index);

    Ref<SetTextCore> textSetterTime;
    Ref<CardUIController> cardController;
    Ref<Object> newSticker;
    Ref<Animator> dailyDealAnimator;
    std::vector<Ref<DailyDealCardUI>> cards;

    std::vector<DailyDealInfo> cachedDealInfo;
    // False while the old deal's cards still show.
    bool updateTimer = true;
};

}  // namespace game
