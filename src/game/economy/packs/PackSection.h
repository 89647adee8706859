#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/economy/packs/IAP_Pack.h"
#include "game/economy/shop/IHandleIAP_Pack.h"

namespace game {

// A section of a selling screen. It knows that screen, and links its pack buttons to the store.
class PackSection : public GameBehaviour {
public:
    void Initialize(IHandleIAP_Pack& owner);
    IHandleIAP_Pack& ShopController() const { return *shopController; }

protected:
    void Buy(const Ref<IAP_Pack>& pack);
    void OnPurchase(const Ref<IAP_Pack>& pack) { shopController->OnPurchase(*pack); }

private:
    using GameBehaviour::Initialize;

    HUB_PARTS(purchases);

private:
    Ref<IHandleIAP_Pack> shopController;
};

}  // namespace game
