/*
 * Shows one deal as a card tile with a price, or as sold. Initialize only stores the tile pool and
 * the purchase action; each UpdateDailyDeal then makes sure that the tile exists and sets it up
 * afresh from the deal.
 */
#include "game/economy/shop/DailyDealCardUI.h"

#include "game/base/BaseGameController.h"
#include "game/base/identity/CardID.h"
#include "game/cards/collection/CardController.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/cards/tiles/CardUIController.h"
#include "game/cards/tiles/CardUIScript.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(DailyDealCardUI);

void DailyDealCardUI::Initialize(GameBehaviour& parent, CardUIController& pool, Action<> startPurchase) {
    GameBehaviour::Initialize(parent);
    startPurchaseDelegate = std::move(startPurchase);
    cardPool = &pool;
    // Stays hidden until UpdateDailyDeal knows whether the deal has been purchased.
    buyButton->Hide();
}

void DailyDealCardUI::SpawnCard() {
    // The tile is made when the deal first shows, not with the shop: most starts never open it.
    if (!cardUI) cardUI = cardPool->Spawn(CardID::C_Money, *cardSpawnTransform, cardScale);
}

void DailyDealCardUI::UpdateDailyDeal(const DailyDealInfo& info) {
    // The deal must hold a card. DailyDealShopSection checks this for the whole row before it
    // passes any deal on.
    const DropResult& drop = info.card.value().dropResult;
    SpawnCard();
    const std::shared_ptr<CardState> card = controllers->cardController->GetCardState(drop.id);
    cardUI->Setup(card, true, 0);
    if (card->Type() == CardType::ITEM) cardUI->SetupItem(*card, drop);
    cardUI->SetCardParticles(controllers->infoBox->collectionUI()->cardEffects->GetParticleSet(drop.id, true));
    cardUI->action = CardUIScript::ClickEventAction::None;
    cardUI->SetNewStickerVisibility(false);
    cardUI->SetMultiplier(info.card->amount, true);
    cardUI->SetSoldState(info.purchased);

    textSetterPrice->SetText(info.price);
    // The button and the overlay follow the same flag in opposite ways, so one of the two shows at
    // a time.
    buyButton->SetActive(!info.purchased);
    soldOverlay->SetActive(info.purchased);
}

}  // namespace game
