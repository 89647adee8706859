/*
 * Queues touch events as they arrive and, in BeginFrame, applies only as many as leave each touch
 * with one phase for the frame. Wheel, key presses and text gather in next and become readable in
 * now at the same moment, so BeginFrame has to run before the frame's readers.
 */
#include "engine/input/InputState.h"

#include "engine/Engine.h"

namespace engine {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

const InputState& State() {
    return Engine::Current().GetInput();
}

}  // namespace

// Touches still waiting in the queue were never shown to readers, so they vanish without a cancel.
void InputState::CancelAll() {
    queue.clear();
    for (const Touch& touch : touches) queue.push_back({touch.id, TouchPhase::Canceled, touch.position});
    held.reset();
}

void InputState::KeyDown(Key key) {
    next.pressed.set(static_cast<std::size_t>(key));
    held.set(static_cast<std::size_t>(key));
}

void InputState::BeginFrame() {
    now = std::exchange(next, {});
    std::erase_if(touches, IsOver);
    // Stationary marks a touch that can still take an event this frame; the delta starts again
    // from zero.
    for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    // Stops at the first event that must wait, even if later ones concern other touches, which
    // keeps the order.
    auto event = queue.begin();
    while (event != queue.end() && Apply(*event)) ++event;
    queue.erase(queue.begin(), event);
    lastPosition = touches.empty() ? mouse.value_or(lastPosition) : touches.front().position;
}

// False when the event has to wait for the next frame.
bool InputState::Apply(const Touch& event) {
    const auto touch = algo::Find(touches, event.id, &Touch::id);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    // Moves merge: steps of 3 and 4 pixels give one delta of 7.
    const bool keepsMoving = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    if (touch->phase != TouchPhase::Stationary && !keepsMoving) return false;
    if (event.phase == TouchPhase::Began) {
        // The release was lost.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    *touch = {event.id, event.phase, event.position, touch->delta + event.position - touch->position};
    return true;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}
bool Input::PointerPressed() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}
// An ended touch stays listed for its last frame.
bool Input::PointerHeld() {
    return !Touches().empty() && !IsOver(Touches().front());
}
bool Input::PointerReleased() {
    return !Touches().empty() && IsOver(Touches().front());
}
Vec2 Input::PointerPosition() {
    return State().lastPosition;
}
bool Input::HasMouse() {
    return State().mouse.has_value();
}
float Input::Wheel() {
    return State().now.wheel;
}
bool Input::KeyPressed(Key key) {
    return State().now.pressed.test(static_cast<std::size_t>(key));
}
bool Input::KeyHeld(Key key) {
    return State().held.test(static_cast<std::size_t>(key));
}
std::string_view Input::TypedText() {
    return State().now.typed;
}

}  // namespace engine
