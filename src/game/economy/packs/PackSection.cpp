#include "game/economy/packs/PackSection.h"

#include "game/economy/offers/Purchaser.h"
#include "game/hub/GameController.h"

namespace game {

void PackSection::Initialize(IHandleIAP_Pack& owner) {
    shopController = &owner;
    GameBehaviour::Initialize(owner);
}

void PackSection::Buy(const Ref<IAP_Pack>& pack) {
    if (!shopController->IsClosing()) GameController::purchaserIAP()->Buy(*pack);
}

}  // namespace game
