/*
 * Registers the pages component and the quit dialog, and initialises the loader of the screens
 * that come and go. InfoScript initialises this component ahead of the other screens it names.
 */
#include "game/ui/screens/InfoPagesScript.h"

#include "game/cards/allies/AllyOverviewUI.h"
#include "game/cards/allies/AllyUnlockUI.h"
#include "game/cards/chests/LootboxOpeningScript.h"
#include "game/cards/details/CardComparisonUIController.h"
#include "game/cards/details/CardOverviewUIController.h"
#include "game/cards/details/CardUpgradeScreen.h"
#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/screens/SwitchCardUI.h"
#include "game/cards/tiles/CardInspectAnimScript.h"
#include "game/economy/shop/UI_QuickShop.h"
#include "game/economy/shop/UI_Shop.h"
#include "game/ui/screens/QuitConfirmationUI.h"
#include "game/ui/screens/UIResourced.h"

namespace game {

REGISTER(InfoPagesScript);
REGISTER(QuitConfirmationUI);

void InfoPagesScript::OnInitialize() {
    // Only the loader is set up here; InfoScript::OnInitialize sees to the other screens.
    uIResourced->Initialize(*this);
}

}  // namespace game
