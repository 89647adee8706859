#include "game/services/ads/RVButtonScript.h"

#include "game/core/GameController.h"
#include "game/core/app/AppController.h"
#include "game/services/ads/IAdController.h"

namespace game {

REGISTER(RVButtonScript);

void RVButtonScript::OnUpdate() {
    if (button && GameController::gameController && AppController::HasInstance())
        button->SetInteractable(GameController::adController().IsIncentivizedAvailable());
}

}  // namespace game
