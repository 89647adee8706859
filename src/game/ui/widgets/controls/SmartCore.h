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

    static constexpr void Describe(auto& d) {
        FIELDS(d, useEvents, delayInteraction, onNormal, onHighlighted, onPressed, onDisabled, onColorTint);
    }

    bool useEvents = false;
    float delayInteraction = 0.5f;
    Event<> onNormal, onHighlighted, onPressed, onDisabled;
    Event<Color> onColorTint;

private:
    double blockUntil = 0;
};

}  // namespace game
