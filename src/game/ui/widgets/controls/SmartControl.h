/*
 * Adds click blocking and state events to the control it derives from. A press reaches the base
 * only if the core accepts it, and that check itself opens the next blocking window.
 */
#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/controls/SmartCore.h"

namespace game {

// A button or toggle with a SmartCore.
template <class Base>
class SmartControl : public Base {
public:
    void Press() override {
        if (!core.IsBlockingInteraction(this->IsInteractable())) Base::Press();
    }
    void BlockInteraction(float length) { core.BlockInteraction(length); }
    void ResetInteraction() { core.ResetInteraction(); }

    static constexpr void Describe(auto& d) {
        Base::Describe(d);
        FIELDS(d, core);
        OPERATIONS(d, BlockInteraction, ResetInteraction);
    }

    SmartCore core;

protected:
    void DoStateTransition(ControlState newState, bool instant) override {
        // Events and tint go out first, then the base makes its own transition.
        core.DoStateTransition(newState);
        core.HandleTint(this->transition, this->colors, newState);
        Base::DoStateTransition(newState, instant);
    }
};

}  // namespace game
