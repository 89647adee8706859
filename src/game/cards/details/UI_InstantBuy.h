#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// Sells for gems the duplicates and the medium currency that a level-up lacks, then lets the level-up go ahead.
class UI_InstantBuy : public InfoPopup {
public:
    using InfoPopup::Initialize;
    void Initialize(GameBehaviour& parent, CardID cardID, int requiredCards, int requiredBrushes,
                    Action<> onSuccessCallback);
    void RefreshUI();
    void TryBuyWithGems();

    HUB_PARTS(cardController, mediumCurrency, premium, artSettings, gameSettings, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, gemsText, towerImage, oldLevelText, newLevelText, cardsRemainingText, brushRemainingText,
                        gemsCostText);
        OPERATIONS(d, TryBuyWithGems);
    }

private:
    Ref<SetTextCore> gemsText;
    Ref<Image> towerImage;
    Ref<SetTextCore> oldLevelText;
    Ref<SetTextCore> newLevelText;
    Ref<SetTextCore> cardsRemainingText;
    // "Brush" is the medium currency.
    Ref<SetTextCore> brushRemainingText;
    Ref<SetTextCore> gemsCostText;

    CardID cardIDToGive = kNoCard;
    int cardsToGive = 0;
    int brushesToGive = 0;
    int gemsCost = 0;
    Action<> onResourcesBought;
};

}  // namespace game
