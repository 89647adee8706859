#include "game/economy/packs/PackSection.h"

#include "game/GameController.h"
#include "game/Purchaser.h"

namespace game {

void PackSection::Initialize(IHandleIAP_Pack& owner) {
    shopController = &owner;
    GameBehaviour::Initialize(owner);
}

void PackSection::Buy(const Ref<IAP_Pack>& pack) {
    if (!shopController->IsClosing()) GameController::purchaserIAP()->Buy(*pack);
}

}  // namespace game
