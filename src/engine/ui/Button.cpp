/*
 * Turns pointer, selection and enabling events into one visual state per control, and a click or
 * submit into an event. The pointer handlers set flags and call RefreshState, which works out the
 * state and hands a change to DoStateTransition for the trigger, sprite or tint. The press squash
 * follows that state on its own, a step at each OnAnimate. Button and Toggle check again that they
 * are active and interactable before they act.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Scale per second.
constexpr float kSquashSpeed = 1.2f;

}  // namespace

REGISTER(Control);
REGISTER(Button);
REGISTER(Toggle);

Color ControlColors::For(ControlState state) const {
    return std::array{normal, highlighted, pressed, disabled}[static_cast<std::size_t>(state)];
}

bool Control::IsInteractable() const {
    if (!interactable) return false;
    // Up to the top-level object, as Parent() goes, without the scene's root.
    for (const Object* at = &GetObject(); at; at = at->parent && at->parent->parent ? at->parent : nullptr)
        if (at->firstGroup && !at->firstGroup->interactable) return false;
    return true;
}

void Control::SetInteractable(bool value) {
    // An inactive control is not refreshed here; OnEnable brings its look up to date.
    if (std::exchange(interactable, value) != value && IsActiveAndEnabled()) RefreshState(false);
}

void Control::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (targetGraphic) targetGraphic->catchesTouches = true;
}

void Control::OnEnable() {
    RefreshState(true);
}

void Control::OnDisable() {
    // Without this, a control disabled in the middle of a press would come back looking pressed.
    isDown = isUnderPointer = false;
    Squash(1);
}

void Control::OnPointerDown(const Pointer&) {
    if (!IsInteractable()) return;
    if (const auto module = PointerModule::Current()) module->Select(&GetObject());
    isDown = true;
    RefreshState(false);
}

void Control::OnPointerUp(const Pointer&) {
    isDown = false;
    RefreshState(false);
}

void Control::OnPointerEnter(const Pointer&) {
    isUnderPointer = true;
    RefreshState(false);
}

void Control::OnPointerExit(const Pointer&) {
    isUnderPointer = false;
    RefreshState(false);
}

void Control::OnMove(Vec2 direction) {
    const Vec2 here = GetObject().WorldRect().Center();
    Object* best = nullptr;
    float bestScore = 0;
    Engine::Current().GetWorld().VisitComponents([&](Component& component) {
        const auto* other = dynamic_cast<const Control*>(&component);
        if (!other || !other->IsActiveAndEnabled() || !other->IsInteractable()) return;
        const Vec2 there = other->GetObject().WorldRect().Center();
        // This is the cosine of the angle to the direction over the distance. Moving right, a
        // control 100 to the right scores 0.01, one 200 to the right 0.005, and one behind scores
        // below 0. The 0 for equal centres avoids a division by zero and rules out this control
        // itself.
        const float score =
            there == here ? 0 : glm::dot(there - here, direction) / glm::dot(there - here, there - here);
        // A control covered by something else is not what a press at its centre would reach, so it
        // is passed over.
        if (score <= bestScore || PointerModule::PressTarget(WorldToScreen(there)) != &other->GetObject()) return;
        best = &other->GetObject();
        bestScore = score;
    });
    if (best) PointerModule::Current()->Select(best);
}

void Control::RefreshState(bool instant) {
    using enum ControlState;
    // Pressed needs both flags: dragging off a held control shows Normal, and dragging back shows
    // Pressed again. A canvas group that is not interactable blocks presses but does not change
    // this state.
    const ControlState wanted = !interactable ? Disabled : !isUnderPointer ? Normal : isDown ? Pressed : Highlighted;
    if (std::exchange(state, wanted) != wanted || instant) DoStateTransition(wanted, instant);
}

void Control::DoStateTransition(ControlState newState, bool /*instant*/) {
    if (transition == ControlTransition::Animation)
        if (const auto animator = GetComponent<Animator>()) animator->SetTrigger(EnumName(newState));
    if (!targetGraphic) return;

    const bool swaps =
        transition == ControlTransition::SpriteSwap || (newState == ControlState::Disabled && disabledSprite);
    if (const auto image = targetGraphic.As<Image>();
        image && (transition == ControlTransition::SpriteSwap || disabledSprite)) {
        // The order must follow ControlState, whose value is the index.
        const std::array sprites{Sprite(), highlightedSprite, pressedSprite, disabledSprite};
        image->overrideSprite = swaps ? sprites[static_cast<std::size_t>(newState)] : nullptr;
    }
    if (transition == ControlTransition::ColorTint) targetGraphic->tint = swaps ? Color() : colors.For(newState);
}

void Control::OnAnimate() {
    Squash(MoveTowards(squash, state == ControlState::Pressed ? pressScale : 1, kSquashSpeed * Time::UnscaledDelta()));
}

// If the rest scale is 2 and the squash 0.93, the object stands at 1.86. Finding 3 there instead
// means that something else set it, so 3 becomes the rest scale.
void Control::Squash(float value) {
    if (value == squash) return;
    // Something else may be scaling the object too; its latest word is the scale to return to.
    if (GetObject().LocalScale() != restScale * squash) restScale = GetObject().LocalScale();
    squash = value;
    GetObject().SetLocalScale(restScale * squash);
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Toggle::OnCreate() {
    Control::OnCreate();
    if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::Press() {
    // In a group a press can only switch on, so pressing the toggle that is already on changes
    // nothing.
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(group || !isOn);
}

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetActive(value);
    // The others go off through SetIsOn, so they raise their events even when this toggle does
    // not. Their calls return here with false, which ends the recursion.
    if (!value || !group) return;
    for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>())
        if (other && other != this && other->group == group) other->SetIsOn(false);
}

}  // namespace engine
