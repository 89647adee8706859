#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Submit, Erase, Left, Right, Up, Down };

// Positions are pixels from the screen's bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
};

// This frame's raw input, readable by any number of readers. The left mouse button is a touch, and
// no touch begins and ends in one frame.
namespace Input {

std::span<const Touch> Touches();

// The first touch.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
// The first touch, or where the mouse is.
Vec2 PointerPosition();
bool HasMouse();
// Notches turned this frame; positive is away from the player.
float Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
std::string_view TypedText();

}  // namespace Input

}  // namespace engine
