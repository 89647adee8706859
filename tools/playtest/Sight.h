#pragma once

#include "engine/scene/Object.h"

// What a player would see on the screen right now. Points are screen pixels from the bottom left.
namespace playtest::Sight {

// Shown, not faded out or shrunk away, and with its middle on the screen and inside its masks.
bool IsVisible(const engine::Object& object);
std::vector<engine::Ref<engine::Object>> Visible(const std::function<bool(engine::Object&)>& wanted);
engine::Vec2 PointOf(const engine::Object& object);
// Whether a tap on its middle would reach it, something in it or the button it belongs to.
bool IsReachable(const engine::Object& object);

// `target` is an object's name, the end of its path or a "quoted" piece of a visible text. Of several,
// one that can be tapped is preferred. Empty when none is visible.
engine::Ref<engine::Object> Find(std::string_view target);

// The buttons and toggles that a tap would press.
std::vector<engine::Ref<engine::Object>> Tappables();
// The visible texts and the tappable things, a line each.
std::string Describe();

}  // namespace playtest::Sight
