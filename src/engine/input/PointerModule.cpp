/*
 * Turns touches and the mouse into press, hover, drag, drop and wheel calls on scene objects, and
 * keys into calls on the selected one. OnUpdate handles the keys first, then the touches, and the
 * mouse only when there are none. HitTest finds what is under a pointer; Press remembers the
 * objects that took the press and the possible drag, and Drag and Release send to those, wherever
 * the pointer has gone since.
 */
#include "engine/input/PointerModule.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr double kDoubleClickSeconds = 0.3;
// Of the screen's height, for one notch.
constexpr float kWheelTravel = 0.09f;

struct CurrentModule {
    Ref<PointerModule> module;
};

template <class Handler>
Handler* AsHandler(const std::unique_ptr<Component>& component) {
    return engine::AsHandler<Handler>(*component);
}

// A disabled handler does not count, so the search goes on to the parents; null when none is
// found.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && algo::NoneOf(object->Components(), AsHandler<Handler>)) object = object->Parent();
    return object;
}

// The reference is a copy because a handler may change the variable it came from.
template <class Handler, class... Params>
void Send(Ref<Object> object, void (Handler::*event)(Params...), const auto&... arguments) {
    // The object and the component count are tested again on each pass, since a handler may change
    // both.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i)
        if (Handler* handler = AsHandler<Handler>(object->Components()[i]))
            Log::Guarded([&] { (handler->*event)(arguments...); });
}

// Only objects on one side of the move are told. Going from root/A/x to root/B, x and then A get
// the exit, B gets the enter, and root hears nothing. A handler may destroy the object it was
// called on, hence the test before Parent.
void Hover(Pointer& pointer, const Ref<Object>& target) {
    const Ref<Object> previous = std::exchange(pointer.entered, target);
    for (Ref<Object> at = previous; at && !(target && target->IsInside(*at)); at = at ? at->Parent() : nullptr)
        Send(at, &HoverHandler::OnPointerExit, pointer);
    for (Ref<Object> at = target; at && !(previous && previous->IsInside(*at)); at = at ? at->Parent() : nullptr)
        Send(at, &HoverHandler::OnPointerEnter, pointer);
}

// Opposite keys cancel out, so each axis is -1, 0 or 1.
Vec2 ArrowKeys(bool (*isDown)(Key)) {
    return {isDown(Key::Right) - isDown(Key::Left), isDown(Key::Up) - isDown(Key::Down)};
}

}  // namespace

REGISTER(PointerModule);

Ref<PointerModule> PointerModule::Current() {
    return AppLocal<CurrentModule>().module;
}

void PointerModule::OnEnable() {
    AppLocal<CurrentModule>().module = this;
}

Ref<Object> PointerModule::HitTest(Vec2 screenPoint) {
    const Vec2 point = ScreenToWorld(screenPoint);
    const auto items = AppLocal<DrawOrder>().CollectTouchable(point);
    // Walks from the end of the list, where the frontmost graphic is.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->blocksTouches && item->clip.Contains(point) && item->graphic->CatchesPointer(point))
            return &item->graphic->GetObject();
    return nullptr;
}

Ref<Object> PointerModule::PressTarget(Vec2 screenPoint) {
    return NearestWith<PressHandler>(HitTest(screenPoint));
}

void PointerModule::Select(Object* target) {
    if (selected == target) return;
    // The new object is stored before the call, so a handler that asks Selected in OnDeselect gets
    // it.
    Send(std::exchange(selected, target), &SelectionHandler::OnDeselect);
    Send(selected, &SelectionHandler::OnSelect);
}

void PointerModule::OnUpdate() {
    // Of several enabled modules only the one enabled last works.
    if (Current() != this) return;
    focused = nullptr;
    if (Engine::Current().HasFocus()) Navigate();
    for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
    // The left button is itself a touch, so while it is down the touch's own pointer does the
    // hovering and the mouse's lets go.
    if (Input::Touches().empty() && Input::HasMouse() && Engine::Current().HasFocus())
        ProcessMouse();
    else
        Hover(mouse, nullptr);
}

void PointerModule::Navigate() {
    if (!selected) return;
    // The first handler to answer true ends navigation for this frame, including submit and
    // cancel.
    for (const auto& component : selected->Components())
        if (auto* handler = AsHandler<SelectionHandler>(component); handler && handler->OnUpdateSelected()) return;
    SendMove();
    // Keys reach only what a finger could: not a control under a screen, nor anything during a block.
    if (Input::KeyPressed(Key::Submit) && selected && !IsGateClosed() &&
        PressTarget(WorldToScreen(selected->WorldRect().Center())) == selected)
        Send(selected, &SelectionHandler::OnSubmit);
    // Unlike submit, this is sent even while the gate is closed.
    if (Input::KeyPressed(Key::Back)) Send(selected, &SelectionHandler::OnCancel);
}

// A fresh press moves at once; a held key repeats. With the default values the second move comes
// 0.5 s after the first, and later ones every 0.1 s.
void PointerModule::SendMove() {
    const Vec2 pressed = ArrowKeys(Input::KeyPressed);
    const Vec2 direction = pressed != Vec2(0) ? pressed : ArrowKeys(Input::KeyHeld);
    if (direction == Vec2(0)) {
        movesInRow = 0;
        return;
    }
    // Right followed by right and up gives 1 and continues the row; right followed by up gives 0
    // and starts a new one.
    const bool similar = glm::dot(direction, lastMove) > 0;
    const float pause = similar && movesInRow == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    if (pressed == Vec2(0) && Time::UnscaledNow() < lastMoveTime + pause) return;
    Send(selected, &SelectionHandler::OnMove, direction);
    movesInRow = similar ? movesInRow + 1 : 1;
    lastMove = direction;
    lastMoveTime = Time::UnscaledNow();
}

void PointerModule::ProcessTouch(const Touch& touch) {
    auto pointer = algo::Find(touches, touch.id, &Pointer::id);
    if (pointer == touches.end()) pointer = touches.insert(pointer, {touch.id, touch.position});
    const bool open = !IsGateClosed();
    const bool began = touch.phase == TouchPhase::Began;
    const bool canceled = touch.phase == TouchPhase::Canceled;

    // The entry may be left from an earlier touch with this id, so a new touch must not count the
    // jump from there as movement.
    pointer->delta = began ? Vec2(0) : touch.position - pointer->position;
    pointer->position = touch.position;
    // With nothing under it, a canceled touch can end in neither a click nor a drop.
    pointer->over = canceled ? nullptr : HitTest(touch.position);
    if (touch.id == Input::Touches().front().id) focused = pointer->over;
    // A press that began during a block must not be finished as the click of an earlier one.
    if (began && !open) pointer->mayClick = false;

    if (began && open) Press(*pointer);
    // During a block the entry stays in the list with what it still holds, and Press settles that
    // if the id comes back.
    if (open && (canceled || touch.phase == TouchPhase::Ended)) {
        Release(*pointer);
        touches.erase(pointer);
        return;
    }
    Hover(*pointer, pointer->over);
    Drag(*pointer);
}

void PointerModule::ProcessMouse() {
    mouse.delta = Input::PointerPosition() - mouse.position;
    mouse.position = Input::PointerPosition();
    focused = mouse.over = HitTest(mouse.position);
    Hover(mouse, mouse.over);
    mouse.wheel = Input::Wheel();
    if (mouse.wheel == 0) return;
    if (const Ref<Object> target = NearestWith<WheelHandler>(mouse.over))
        return Send(target, &WheelHandler::OnWheel, mouse);

    // Without a wheel handler, the wheel acts as a whole drag within one frame. One notch away
    // from the player on a screen 1000 pixels high gives a delta of -90. The copy leaves the
    // mouse's own delta alone.
    Pointer swipe = mouse;
    swipe.delta = {0, -mouse.wheel * kWheelTravel * Screen::Size().y};
    const Ref<Object> target = NearestWith<DragHandler>(mouse.over);
    for (const auto event : {&DragHandler::OnBeginDrag, &DragHandler::OnDrag, &DragHandler::OnEndDrag})
        Send(target, event, swipe);
}

void PointerModule::Press(Pointer& pointer) {
    // The last touch with this id may have ended during a block, unreleased.
    if (pointer.pressed) Send(pointer.pressed, &PressHandler::OnPointerUp, pointer);
    if (pointer.isDragging) Send(pointer.dragged, &DragHandler::OnEndDrag, pointer);

    pointer.mayClick = true;
    pointer.isDragging = false;
    pointer.pressPosition = pointer.position;
    // Pressing elsewhere clears the selection, but nothing here selects the new object; that takes
    // a call to Select.
    if (NearestWith<SelectionHandler>(pointer.over) != selected) Select(nullptr);
    Hover(pointer, pointer.over);

    pointer.pressed = NearestWith<PressHandler>(pointer.over);
    // Time is measured from the previous press, so presses on one object at 0, 0.2 and 0.4 s count
    // 1, 2 and 3.
    const bool again = pointer.pressed == lastPressed && Time::UnscaledNow() - lastPressTime < kDoubleClickSeconds;
    pointer.clickCount = clickCount = again ? clickCount + 1 : 1;
    lastPressed = pointer.pressed;
    lastPressTime = Time::UnscaledNow();
    Send(pointer.pressed, &PressHandler::OnPointerDown, pointer);

    // Looked up after OnPointerDown, so handlers which that call enables or disables are taken
    // into account.
    pointer.dragged = NearestWith<DragHandler>(pointer.over);
    Send(pointer.dragged, &DragHandler::OnPotentialDrag, pointer);
}

// A click needs the release to be over the object that took the press. A drop is tried only when
// there is no click, and comes before OnEndDrag, so the drop target is told while the drag is
// still on.
void PointerModule::Release(Pointer& pointer) {
    Send(pointer.pressed, &PressHandler::OnPointerUp, pointer);
    if (pointer.mayClick && pointer.pressed && NearestWith<PressHandler>(pointer.over) == pointer.pressed)
        Send(pointer.pressed, &PressHandler::OnPointerClick, pointer);
    else if (pointer.isDragging)
        Send(NearestWith<DropHandler>(pointer.over), &DropHandler::OnDrop, pointer);
    if (pointer.isDragging) Send(pointer.dragged, &DragHandler::OnEndDrag, pointer);
    Hover(pointer, nullptr);
}

void PointerModule::Drag(Pointer& pointer) const {
    if (pointer.delta == Vec2(0) || !pointer.dragged) return;
    if (!pointer.isDragging) {
        // Measured straight from the press position, not along the path: with a threshold of 10,
        // being 6 across and 8 up starts the drag.
        if (glm::distance(pointer.position, pointer.pressPosition) < static_cast<float>(dragThreshold)) return;
        pointer.isDragging = true;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    // When another object takes the drag, such as a list around a button, the pressed one gets its
    // OnPointerUp now and no click later. Emptying pressed keeps Release from sending it again. An
    // object that handles both press and drag can still be clicked after a drag.
    if (pointer.pressed != pointer.dragged) {
        pointer.mayClick = false;
        Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer);
    }
    Send(pointer.dragged, &DragHandler::OnDrag, pointer);
}

}  // namespace engine
