#include "game/services/ads/RVButtonScript.h"

#include "game/services/ads/IAdController.h"

namespace game {

REGISTER(RVButtonScript);

void RVButtonScript::OnUpdate() {
    // Only in a battle, whose hub has set the ad controller up.
    if (!button || !controllers) return;
    IAdController& ads = *controllers->adService;
    if (ads.HasHub()) button->SetInteractable(ads.IsIncentivizedAvailable());
}

}  // namespace game
