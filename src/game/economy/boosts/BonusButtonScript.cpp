/*
 * Checks four times a second whether the button's boost is at its limit, and lets CheckAnimation
 * fire its event only while it is not.
 */
#include "game/economy/boosts/BonusButtonScript.h"

#include "game/base/BaseGameController.h"
#include "game/services/ads/Advertising.h"

namespace game {

REGISTER(BonusButtonScript);

void BonusButtonScript::OnEnable() {
    StartTask(WatchBoost());
}

Task BonusButtonScript::WatchBoost() {
    while (!controllers) co_await NextFrame{};
    for (;;) {
        CheckBonusAnimation();
        co_await Seconds{0.25};
    }
}

void BonusButtonScript::CheckBonusAnimation() {
    // A button of type NONE matches neither case, so it counts as not maxed and keeps animating.
    const bool isMaxed = (type == BonusButtonType::MONEY && controllers->ads->boosts.IsBonusMoneyMaxed()) ||
                         (type == BonusButtonType::TOWERSPEED && controllers->ads->boosts.IsBonusTowerSpeedMaxed());
    shouldAnimate = !isMaxed;
}

void BonusButtonScript::CheckAnimation() {
    if (shouldAnimate) onStayAvailable.Invoke();
}

}  // namespace game
