/*
 * Ties a section to its selling screen and sends purchases to the store unless that screen is
 * closing.
 */
#include "game/economy/packs/PackSection.h"

#include "game/base/BaseGameController.h"
#include "game/economy/offers/Purchaser.h"

namespace game {

void PackSection::Initialize(IHandleIAP_Pack& owner) {
    shopController = &owner;
    GameBehaviour::Initialize(owner);
}

void PackSection::Buy(const Ref<IAP_Pack>& pack) {
    if (!shopController->IsClosing()) controllers->purchases->Buy(*pack);
}

}  // namespace game
