/*
 * Holds the references through which InfoScript reaches the screens. Its accessors return these
 * fields, and many callers dereference the result without a test, which is why all of them are
 * listed as required.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// A Ref member needs only the class name here; code that calls into a screen includes that
// screen's own header.
class AllyOverviewUI;
class AllyUnlockUI;
class CardComparisonUIController;
class CardInspectAnimScript;
class CardOverviewUIController;
class CardUpgradeScreen;
class CollectionUIController;
class LootboxOpeningScript;
class QuitConfirmationUI;
class SwitchCardUI;
class UIResourced;
class UI_QuickShop;
class UI_Shop;

// The parent of every screen. It names those that live as long as the battle; the rest come and go
// through `uIResourced`.
class InfoPagesScript : public GameBehaviour {
public:
    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, collectionUI, cardComparisonUI, cardOverview, cardInspect, cardUpgrade, switchTowers,
                        allyOverview, allyUnlock, premiumCurrencyShopUI, lootboxOpen, getGems, uIResourced,
                        quitConfirmation);
    }

    // A screen added to this list also needs a place in REQUIRED_FIELDS and in
    // InfoScript::OnInitialize, which initialises each of these but `uIResourced`.
    Ref<CollectionUIController> collectionUI;
    Ref<CardComparisonUIController> cardComparisonUI;
    Ref<CardOverviewUIController> cardOverview;
    Ref<CardInspectAnimScript> cardInspect;
    Ref<CardUpgradeScreen> cardUpgrade;
    Ref<SwitchCardUI> switchTowers;
    Ref<AllyOverviewUI> allyOverview;
    Ref<AllyUnlockUI> allyUnlock;
    Ref<UI_Shop> premiumCurrencyShopUI;
    Ref<LootboxOpeningScript> lootboxOpen;
    Ref<UI_QuickShop> getGems;
    Ref<UIResourced> uIResourced;
    Ref<QuitConfirmationUI> quitConfirmation;

protected:
    void OnInitialize() override;
};

}  // namespace game
