#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextStyled.h"
#include "game/economy/currency/DailyDealInfo.h"

namespace game {

class CardUIController;
class CardUIScript;

// One card of the daily deal, with its price or its "sold" stamp.
class DailyDealCardUI : public GameBehaviour {
public:
    void Initialize(GameBehaviour& parent, CardUIController& pool, Action<> startPurchase);
    // Makes the card's tile, once, before the deal first shows.
    void SpawnCard();
    void UpdateDailyDeal(const DailyDealInfo& info);
    void TriggerDailyDealPurchase() { startPurchaseDelegate(); }

    HUB_PARTS(cardController, infoBox);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, textSetterPrice, cardSpawnTransform, buyButton, soldOverlay);
        FIELDS(d, cardScale);
        OPERATIONS(d, TriggerDailyDealPurchase);
    }

private:
    using GameBehaviour::Initialize;

    Ref<SetTextStyled> textSetterPrice;
    Ref<Object> cardSpawnTransform;
    Ref<Object> buyButton;
    Ref<Object> soldOverlay;
    float cardScale = 1;

    Ref<CardUIController> cardPool;
    Ref<CardUIScript> cardUI;
    Action<> startPurchaseDelegate;
};

}  // namespace game
