/*
 * A timer display that is told the time left and whether to show, and does no counting itself.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// A caption and the time that is left.
class UI_Timer : public GameBehaviour {
public:
    using GameBehaviour::HandleUpdate;
    void HandleUpdate(TimeSpan timeLeft);
    void HandleState(bool show) { SetActive(show); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        // HandleUpdate writes to txtTimer without a null check, so it must be set.
        REQUIRED_FIELDS(d, txtTimer);
        FIELDS(d, txtTitle);
    }

    Ref<SetTextCore> txtTitle;
    Ref<SetTextCore> txtTimer;
};

}  // namespace game
