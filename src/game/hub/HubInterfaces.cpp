/*
 * Fetches the screen hub and the currency balances from the hub on each call.
 */
#include "game/base/HubInterfaces.h"

#include "game/base/BaseGameController.h"

namespace game {

IScreenHub& HubInterfaces::ScreenHub() const {
    return hub->ScreenHub();
}

ICurrencyBalances& HubInterfaces::Balances() const {
    return hub->Balances();
}

}  // namespace game
