#pragma once

#include <array>
#include <typeinfo>
#include <unordered_map>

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

    // What a component of one class can be taken for. A class's answer never changes, so each is worked out
    // once: a failed cast costs a search of the class's bases, which the walk would pay for every component.
    struct Kind {
        bool isButton = false;
        bool isHand = false;
    };

    void Look();
    void Visit(engine::Object& parent);
    Kind KindOf(engine::Component& component);

    const Simulation& simulation;
    // The frame and the scenes that the lists below were taken from.
    double seenAt = -1;
    const void* seenWorld = nullptr;
    std::vector<ShownButton> buttons;
    std::vector<engine::Ref<engine::Object>> hands;
    struct Recent {
        const std::type_info* type = nullptr;
        Kind kind;
    };

    // By the class's own type_info, of which one class may have several.
    std::unordered_map<const std::type_info*, Kind> kinds;
    // The last class seen at each place, a quicker look than the map above.
    std::array<Recent, 64> recents{};
};

}  // namespace playtest
