#include "game/services/ads/RVButtonScript.h"

#include "game/AppController.h"
#include "game/GameController.h"
#include "game/IAdController.h"

namespace game {

REGISTER(RVButtonScript);

void RVButtonScript::OnUpdate() {
    if (button && GameController::gameController && AppController::HasInstance())
        button->SetInteractable(GameController::adController().IsIncentivizedAvailable());
}

}  // namespace game
