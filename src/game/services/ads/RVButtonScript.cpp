#include "game/services/ads/RVButtonScript.h"

#include "game/hub/app/AppController.h"
#include "game/services/ads/IAdController.h"

namespace game {

REGISTER(RVButtonScript);

void RVButtonScript::OnUpdate() {
    // Only in a battle, whose hub has set the ad controller up.
    if (!button || !AppController::HasInstance()) return;
    IAdController& ads = *AppController::Instance()->adController;
    if (ads.HasHub()) button->SetInteractable(ads.IsIncentivizedAvailable());
}

}  // namespace game
