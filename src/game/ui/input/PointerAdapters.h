#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

// Scales the drag threshold with the screen's density, so that a drag takes the same distance everywhere.
class DPIDragThreshold : public Component {
public:
    void UpdateNow();

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, eventSystem);
        FIELDS(d, baseDragThreshold);
        OPERATIONS(d, UpdateNow);
    }

protected:
    void OnStart() override { UpdateNow(); }

private:
    Ref<PointerModule> eventSystem;
    // Pixels at 160 dots an inch.
    int baseDragThreshold = 5;
};

// A button that tells when it comes to rest and when it is disabled.
class EventingButton : public Button {
public:
    static void Describe(auto& d) {
        Button::Describe(d);
        FIELDS(d, onNormal, onDisabled);
    }

    Event<> onNormal;
    Event<> onDisabled;

protected:
    void DoStateTransition(ControlState newState, bool instant) override;
};

// A hand that follows the mouse and shows its presses, for recordings. It stands in for the desktop's
// pointer, which stays hidden from then on.
class CursorHandScript : public Component {
protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<Animator> animator;
};

// Tells when a link in the text on its object is tapped. The game links only to its privacy text, so content
// binds this to what opens it (the consent screen's OpenPrivacyPage).
class OpenHyperlinks : public Component, public PressHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onLinkTapped);
    }

    Event<> onLinkTapped;

protected:
    void OnCreate() override { GetComponent<Text>()->catchesTouches = true; }
};

}  // namespace game
