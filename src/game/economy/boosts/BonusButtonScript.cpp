#include "game/economy/boosts/BonusButtonScript.h"

#include "game/hub/GameController.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(BonusButtonScript);

void BonusButtonScript::OnEnable() {
    StartTask(WatchBoost());
}

Task BonusButtonScript::WatchBoost() {
    while (!gameController) co_await NextFrame{};
    for (;;) {
        CheckBonusAnimation();
        co_await Seconds{0.25};
    }
}

void BonusButtonScript::CheckBonusAnimation() {
    const bool isMaxed = (type == BonusButtonType::MONEY && gameController->ads->IsBonusMoneyMaxed()) ||
                         (type == BonusButtonType::TOWERSPEED && gameController->ads->IsBonusTowerSpeedMaxed());
    shouldAnimate = !isMaxed;
}

void BonusButtonScript::CheckAnimation() {
    if (shouldAnimate) onStayAvailable.Invoke();
}

}  // namespace game
