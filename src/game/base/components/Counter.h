#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"

namespace game {

// A number that announces its changes, and whether they went up or down.
class Counter : public Component {
public:
    int LastValue() const { return lastValue; }
    // Answers whether the value changed.
    bool SetValue(int value) { return HandleValue(value, value > lastValue); }
    void Add(int plus);
    void Subtract(int minus);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, lastValue, onValueChanged, onValueUp, onValueDown);
        OPERATION(d, "SetValue", &Counter::SetValue);
        OPERATION(d, "Add", &Counter::Add);
        OPERATION(d, "Subtract", &Counter::Subtract);
    }

    IntEvent onValueChanged;
    IntEvent onValueUp;
    IntEvent onValueDown;

protected:
    virtual bool HandleValue(int value, bool higher);

    int lastValue = 0;
};

}  // namespace game
