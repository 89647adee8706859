#pragma once

#include "engine/ui/Button.h"
#include "playtest/Simulation.h"

namespace playtest {

// The buttons and pointing hands shown in the current frame, found by one walk of the scenes. Nothing
// changes between frames, so the walk serves every question the autoplayer asks before the next frame;
// each answer is the one that Sight::Visible gives for the same question, in the same order.
class Glance {
public:
    explicit Glance(const Simulation& simulation) : simulation(simulation) {}

    // Buttons bound to the operation that can be pressed now and that a tap on their middle would reach.
    std::vector<engine::Ref<engine::Object>> Buttons(std::string_view operation);
    // The fingertips of the tutorial's hands.
    std::vector<engine::Ref<engine::Object>> Hands();

    // Whether a button is bound to the operation and can be pressed now.
    static bool IsBoundTo(const engine::Button* button, std::string_view operation);

private:
    struct ShownButton {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Button> button;
    };

    void Look();
    void Visit(engine::Object& parent);

    const Simulation& simulation;
    // The frame and the scenes that the lists below were taken from.
    double seenAt = -1;
    const void* seenWorld = nullptr;
    std::vector<ShownButton> buttons;
    std::vector<engine::Ref<engine::Object>> hands;
};

}  // namespace playtest
