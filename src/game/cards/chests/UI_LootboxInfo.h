/*
 * Declares the popup that shows a shop chest and offers it for gems, as a gift or for a video. The
 * screen's parts are bound through Describe, which also exposes the three button actions by name.
 * Initialize has to supply a chest before any of these actions run, since they or the contents
 * depend on the stored definition, whereas the regular update copes without one.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"
#include "game/cards/chests/LootboxDefinition.h"

namespace game {

// Tells what one of the shop's chests holds and sells it for gems. For the gift chest it offers the claim or the video
// instead, or counts down to the next gift.
class UI_LootboxInfo : public InfoPopup {
public:
    using InfoPopup::Initialize;
    // Throws std::invalid_argument on a null chest, before the popup is changed.
    void Initialize(GameBehaviour& parent, std::shared_ptr<LootboxDefinition> lootbox);
    // Asks for the gift's state anew on each update, which keeps the countdown running and swaps
    // the buttons when the gift becomes free.
    void HandleUpdate() override { UpdateButtonsUI(); }

    // Does nothing for a chest without a price.
    void BuyLootbox();
    void OpenFreeGiftLootbox();
    void StartGiftLootboxRV();

    HUB_PARTS(ads, cardController, playerController, premium, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, titleText, boxBasic, boxPower, boxFree, boxUltra, brushAmountContainer, brushAmountText,
                        cardAmountText);
        REQUIRED_FIELDS(d, guaranteedCardsContainer, guaranteedRareContainer, guaranteedRareText,
                        guaranteedEpicContainer, guaranteedEpicText);
        REQUIRED_FIELDS(d, buyButton, costText, giftClaimButton, giftRVButton, giftRVOfflineImage, giftUnavailableImage,
                        giftUnavailableTimerText);
        OPERATIONS(d, BuyLootbox, OpenFreeGiftLootbox, StartGiftLootboxRV);
    }

private:
    void ShowContents();
    void UpdateButtonsUI();

    Ref<SetTextCore> titleText;
    Ref<Object> boxBasic;
    Ref<Object> boxPower;
    Ref<Object> boxFree;
    Ref<Object> boxUltra;
    // "Brush" is the medium currency.
    Ref<Object> brushAmountContainer;
    Ref<SetTextCore> brushAmountText;
    Ref<SetTextCore> cardAmountText;
    // Frames the rare and the epic guarantee, so it shows for the Intermediate and the Master
    // chest, each of which has just one of them.
    Ref<Object> guaranteedCardsContainer;
    Ref<Object> guaranteedRareContainer;
    Ref<SetTextCore> guaranteedRareText;
    Ref<Object> guaranteedEpicContainer;
    Ref<SetTextCore> guaranteedEpicText;
    Ref<Object> buyButton;
    Ref<SetTextCore> costText;
    Ref<Object> giftClaimButton;
    Ref<Object> giftRVButton;
    // Takes the place of giftRVButton while a video is due but none can be offered.
    Ref<Object> giftRVOfflineImage;
    Ref<Object> giftUnavailableImage;
    Ref<SetTextCore> giftUnavailableTimerText;

    // Null until Initialize; shared with whoever passed it in.
    std::shared_ptr<LootboxDefinition> definition;
};

}  // namespace game
