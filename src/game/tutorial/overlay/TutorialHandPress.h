/*
 * Adds a repeated press to the hand, with the wait between presses, in seconds, open to content.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/tutorial/overlay/TutorialHand.h"

namespace game {

// A hand that keeps pressing.
class TutorialHandPress : public TutorialHand {
public:
    static constexpr void Describe(auto& d) {
        TutorialHand::Describe(d);
        FIELDS(d, pressDelay);
    }

protected:
    // Each enabling starts a full wait, so the first press never comes at once.
    void OnEnable() override { delayCurrent = pressDelay; }

private:
    void OnUpdate() override;

    float pressDelay = 0.5f;
    float delayCurrent = 0;
};

}  // namespace game
