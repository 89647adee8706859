#include "game/ui/screens/InfoPagesScript.h"

#include "game/AllyOverviewUI.h"
#include "game/AllyUnlockUI.h"
#include "game/CardComparisonUIController.h"
#include "game/CardInspectAnimScript.h"
#include "game/CardOverviewUIController.h"
#include "game/CardUpgradeScreen.h"
#include "game/CollectionUIController.h"
#include "game/LootboxOpeningScript.h"
#include "game/QuitConfirmationUI.h"
#include "game/SwitchCardUI.h"
#include "game/UIResourced.h"
#include "game/UI_QuickShop.h"
#include "game/UI_Shop.h"

namespace game {

REGISTER(InfoPagesScript);
REGISTER(QuitConfirmationUI);

void InfoPagesScript::OnInitialize() {
    uIResourced->Initialize(*this);
}

}  // namespace game
