#pragma once

#include "playtest/autoplay/Glance.h"

namespace playtest {

// Presses what is on the screen. Buttons are found by the operation they are bound to, so that
// renaming or moving one in content does not lose it.
class Finger {
public:
    explicit Finger(Simulation& simulation) : simulation(simulation), glance(simulation) {}

    void Tap(const engine::Object& object);
    void Drag(const engine::Object& from, const engine::Object& to);
    // Scrolls the object's list until it can be tapped, and taps it. False when that cannot be done.
    bool Reach(const engine::Ref<engine::Object>& object);

    // False when no such button can be pressed. Of several, the last is taken.
    bool Press(std::string_view operation);
    bool PressAny(std::initializer_list<std::string_view> operations);
    // The same for a button that may have to be scrolled to.
    bool ReachAndPress(const engine::Object& screen, std::string_view operation);

    // The fingertips of the tutorial's hands on the screen.
    std::vector<engine::Ref<engine::Object>> Hands() { return glance.Hands(); }

private:
    Simulation& simulation;
    Glance glance;
};

}  // namespace playtest
