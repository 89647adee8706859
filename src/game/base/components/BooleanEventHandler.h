/*
 * Routes a boolean to one of two events without arguments, so each answer can have its own
 * listeners.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"

namespace game {

class BooleanEventHandler : public Component {
public:
    // Nothing is remembered between calls, so a repeated value raises its event again.
    void Handle(bool value) { (value ? onTrue : onFalse).Invoke(); }
    void OnTrue() { Handle(true); }
    void OnFalse() { Handle(false); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onTrue, onFalse);
        OPERATIONS(d, Handle, OnTrue, OnFalse);
    }

    Event<> onTrue;
    Event<> onFalse;
};

}  // namespace game
