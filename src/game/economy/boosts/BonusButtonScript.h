#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/economy/boosts/BonusButtonType.h"

namespace game {

// One look of a boost's button on the bottom bar. It asks for attention except while its boost runs
// at the limit.
class BonusButtonScript : public GameBehaviour {
public:
    bool IsVisible() const { return shouldAnimate; }
    void CheckAnimation();
    void BecomeUnavailable() { onBecomeUnavailable.Invoke(); }

    HUB_PARTS(ads);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, type, button, onBecomeUnavailable, onStayAvailable);
        OPERATIONS(d, CheckAnimation, BecomeUnavailable);
    }

    Ref<Button> button;

private:
    void OnEnable() override;
    Task WatchBoost();
    void CheckBonusAnimation();

    BonusButtonType type = BonusButtonType::NONE;
    Event<> onBecomeUnavailable;
    Event<> onStayAvailable;
    bool shouldAnimate = false;
};

}  // namespace game
