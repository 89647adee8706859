#pragma once

#include <array>
#include <typeinfo>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace engine {

// What is known of one touch, or of the hovering mouse. Positions are screen pixels.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
    float wheel = 0;
    Ref<Object> over;
    Ref<Object> entered;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool mayClick = false;
    bool isDragging = false;
    int clickCount = 0;
};

// A component takes pointer events by also deriving from these. An event goes to the nearest object,
// from the graphic under the pointer upwards, that has an enabled handler of its kind.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
};

// Unlike the others, told on every object between the graphic and the root.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnPotentialDrag(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const Pointer&) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const Pointer&) = 0;
};

// For the selected object.
class SelectionHandler {
public:
    virtual ~SelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // Every frame. Answering true keeps the keys from being used for navigation.
    virtual bool OnUpdateSelected() { return false; }
    virtual void OnMove(Vec2 /*direction*/) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

namespace handlers {

// The last class found at each place to be no handler of the kind. Whether a class is one never changes, and a
// failed cast searches all of the class's bases, which events would pay for on every component they pass.
template <class Handler>
inline thread_local std::array<const std::type_info*, 64> notOfKind{};

}  // namespace handlers

// The component as a handler of this kind, if it is one and is enabled.
template <class Handler>
Handler* AsHandler(Component& component) {
    if (!component.IsActiveAndEnabled()) return nullptr;
    const std::type_info* const type = &typeid(component);
    auto& places = handlers::notOfKind<Handler>;
    const std::type_info*& place =
        places[reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % places.size()];
    if (place == type) return nullptr;
    Handler* const handler = dynamic_cast<Handler*>(&component);
    if (!handler) place = type;
    return handler;
}

// Turns touches, the mouse and the navigation keys into events for the interface. A scene needs one;
// it steps before everything else.
class PointerModule : public Component {
public:
    static constexpr int kMouse = -1;

    // The module enabled last; empty when there is none.
    static Ref<PointerModule> Current();
    // The object of the frontmost graphic that catches a press at this screen point.
    static Ref<Object> HitTest(Vec2 screenPoint);
    // The object whose press handlers would get a press at this screen point.
    static Ref<Object> PressTarget(Vec2 screenPoint);

    // Whether the first touch, or else the mouse, is over something that catches presses.
    bool IsPointerOverInterface() const { return focused != nullptr; }
    Ref<Object> GetCurrentFocusedObject() const { return focused; }
    Ref<Object> Selected() const { return selected; }
    void Select(Object* target);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, dragThreshold, inputActionsPerSecond, repeatDelay);
    }
    int Order() const override { return -900; }

    // Pixels.
    int dragThreshold = 10;
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;

protected:
    // While true no press or release reaches any control; moves, drags and the wheel go on.
    virtual bool IsGateClosed() const { return false; }

    void OnEnable() override;

private:
    void OnUpdate() override;
    void Navigate();
    void SendMove();
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void Press(Pointer& pointer);
    void Release(Pointer& pointer);
    void Drag(Pointer& pointer) const;

    std::vector<Pointer> touches;
    Pointer mouse{kMouse};
    Ref<Object> focused;
    Ref<Object> selected;
    Ref<Object> lastPressed;
    double lastPressTime = 0;
    int clickCount = 0;
    Vec2 lastMove{0};
    double lastMoveTime = 0;
    int movesInRow = 0;
};

}  // namespace engine
