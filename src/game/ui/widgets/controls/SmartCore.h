#pragma once

#include "game/Prelude.h"

namespace game {

// What smart buttons and toggles share: a short window after each accepted click in which further
// clicks are dropped, and events that let other graphics follow the control's state.
class SmartCore {
public:
    enum class BlockResult { Succeeded, Failed };

    // Opens the window when it lets the click through.
    bool IsBlockingInteraction(bool isInteractable);
    BlockResult BlockInteraction(float length);
    void ResetInteraction() { blockUntil = Time::Now(); }
    void DoStateTransition(ControlState state);
    void HandleTint(ControlTransition transition, const ControlColors& colors, ControlState state);

    static void Describe(auto& d) {
        FIELDS(d, useEvents, delayInteraction, onNormal, onHighlighted, onPressed, onDisabled, onColorTint);
    }

    bool useEvents = false;
    float delayInteraction = 0.5f;
    Event<> onNormal, onHighlighted, onPressed, onDisabled;
    Event<Color> onColorTint;

private:
    double blockUntil = 0;
};

// A button or toggle with a SmartCore.
template <class Base>
class SmartControl : public Base {
public:
    void Press() override {
        if (!core.IsBlockingInteraction(this->IsInteractable())) Base::Press();
    }
    void BlockInteraction(float length) { core.BlockInteraction(length); }
    void ResetInteraction() { core.ResetInteraction(); }

    static void Describe(auto& d) {
        Base::Describe(d);
        FIELDS(d, core);
        OPERATIONS(d, BlockInteraction, ResetInteraction);
    }

    SmartCore core;

protected:
    void DoStateTransition(ControlState newState, bool instant) override {
        core.DoStateTransition(newState);
        core.HandleTint(this->transition, this->colors, newState);
        Base::DoStateTransition(newState, instant);
    }
};

}  // namespace game
