#include "game/services/ads/RVButtonScript.h"

#include "game/base/BaseGameController.h"
#include "game/hub/app/AppController.h"
#include "game/services/ads/IAdController.h"

namespace game {

REGISTER(RVButtonScript);

void RVButtonScript::OnUpdate() {
    if (button && BaseGameController::Current() && AppController::HasInstance())
        button->SetInteractable(BaseGameController::adController().IsIncentivizedAvailable());
}

}  // namespace game
