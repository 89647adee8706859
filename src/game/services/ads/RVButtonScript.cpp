#include "game/services/ads/RVButtonScript.h"

#include "game/hub/GameController.h"
#include "game/hub/app/AppController.h"
#include "game/services/ads/IAdController.h"

namespace game {

REGISTER(RVButtonScript);

void RVButtonScript::OnUpdate() {
    if (button && GameController::gameController && AppController::HasInstance())
        button->SetInteractable(GameController::adController().IsIncentivizedAvailable());
}

}  // namespace game
