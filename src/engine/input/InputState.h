#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Takes input as it happens, from a window or a script, and deals it out frame by frame so that every
// touch is seen to begin, move and end in frames of their own.
class InputState {
public:
    void TouchDown(int id, Vec2 position) { queue.push_back({id, TouchPhase::Began, position}); }
    void TouchMove(int id, Vec2 position) { queue.push_back({id, TouchPhase::Moved, position}); }
    void TouchUp(int id, Vec2 position) { queue.push_back({id, TouchPhase::Ended, position}); }
    void CancelAll();
    void MoveMouse(std::optional<Vec2> position) { mouse = position; }
    void TurnWheel(float notches) { next.wheel += notches; }
    void KeyDown(Key key);
    void KeyUp(Key key) { held.reset(static_cast<std::size_t>(key)); }
    void Type(std::string_view text) { next.typed += text; }

    void BeginFrame();

    struct Frame {
        float wheel = 0;
        std::bitset<8> pressed;
        std::string typed;
    };

    Frame now;
    std::bitset<8> held;
    std::vector<Touch> touches;
    std::optional<Vec2> mouse;
    Vec2 lastPosition{0};

private:
    bool Apply(const Touch& event);

    Frame next;
    std::vector<Touch> queue;
};

}  // namespace engine
