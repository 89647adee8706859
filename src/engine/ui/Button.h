#pragma once

#include "engine/input/PointerModule.h"
#include "engine/render/Graphic.h"

namespace engine {

NAMED_ENUM(ControlState, Normal, Highlighted, Pressed, Disabled);
NAMED_ENUM(ControlTransition, None, ColorTint, SpriteSwap, Animation);

struct ControlColors {
    Color For(ControlState state) const;

    static constexpr void Describe(auto& d) { FIELDS(d, normal, highlighted, pressed, disabled); }

    Color normal;
    Color highlighted;
    Color pressed{0.88f, 0.88f, 0.88f, 1};
    Color disabled{0.6f, 0.6f, 0.68f, 1};
};

// Base of the things a player presses. It keeps the visual state, shows it on its target graphic
// (the one on its own object unless told otherwise, which it makes catch touches), and squashes.
class Control : public Component, public PressHandler, public HoverHandler, public SelectionHandler {
public:
    // Also false inside a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    ControlState State() const { return state; }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    void OnMove(Vec2 direction) override;

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, interactable, targetGraphic, transition, colors, highlightedSprite, pressedSprite, disabledSprite,
               pressScale);
        OPERATIONS(d, SetInteractable);
    }

    Ref<Graphic> targetGraphic;
    // Animation sets the trigger named after the state on the object's animator.
    ControlTransition transition = ControlTransition::ColorTint;
    ControlColors colors;
    Sprite highlightedSprite;
    Sprite pressedSprite;
    // Shown while disabled whatever the transition, in place of the tint.
    Sprite disabledSprite;
    // 1 leaves the object's scale alone.
    float pressScale = 0.93f;

protected:
    virtual void DoStateTransition(ControlState newState, bool instant);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAnimate() override;
    void RefreshState(bool instant);
    void Squash(float value);

    bool interactable = true;
    bool isDown = false;
    bool isUnderPointer = false;
    ControlState state = ControlState::Normal;
    float squash = 1;
    Vec2 restScale{1};
};

class Button : public Control {
public:
    void OnPointerClick(const Pointer&) override { Press(); }
    void OnSubmit() override { Press(); }
    // Raises `onClick` if the button is interactable.
    virtual void Press();

    static constexpr void Describe(auto& d) {
        Control::Describe(d);
        FIELDS(d, onClick);
    }

    Event<> onClick;
};

// A switch. Of the toggles that share a `group` object one is on at a time.
class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const Pointer&) override { Press(); }
    void OnSubmit() override { Press(); }
    virtual void Press();

    static constexpr void Describe(auto& d) {
        Control::Describe(d);
        FIELDS(d, isOn, checkmark, group, onValueChanged);
        OPERATIONS(d, SetIsOn, SetIsOnWithoutNotify);
    }

    // Shown while the toggle is on.
    Ref<Object> checkmark;
    // An object above all the toggles of the group.
    Ref<Object> group;
    Event<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    bool isOn = false;
};

}  // namespace engine
