#pragma once

#include "game/Prelude.h"

namespace game {

// Base of the components whose Hide waits for the end of the frame, so that an animation can ask for it.
class LateHider : public Component {
public:
    void Hide() { StartTask(HideAtEndOfFrame()); }

    static void Describe(auto& d) {
        Component::Describe(d);
        d.Operation("Hide", &LateHider::Hide);
    }

private:
    Task HideAtEndOfFrame();
};

// Plays an animator's clips from the start, and hides its object when it is switched off.
class AnimateMe : public LateHider {
public:
    void RestartAnimation();
    void Play(const std::string& animName) { animation->Play(animName); }

    static void Describe(auto& d) {
        LateHider::Describe(d);
        REQUIRED_FIELDS(d, animation);
        FIELDS(d, hideOnDisable);
        OPERATIONS(d, RestartAnimation, Play);
    }

protected:
    void OnDisable() override;

private:
    bool hideOnDisable = true;
    Ref<Animator> animation;
};

// Hides its object when it is created and when it is switched off.
class HideMe : public LateHider {
public:
    static void Describe(auto& d) {
        LateHider::Describe(d);
        FIELDS(d, onAwake);
    }

protected:
    void OnCreate() override;
    void OnDisable() override { Hide(); }

private:
    bool onAwake = true;
};

// Shows its object at a place that an event brings.
class ShowMe : public Component {
public:
    void ShowAt(Vec2 position);

    static void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, ShowAt);
    }
};

// Turns the moments of an animation clip into events.
class AnimationEvent : public Component {
public:
    void EventA() { eventA.Invoke(); }
    void EventB() { eventB.Invoke(); }
    void EventC() { eventC.Invoke(); }
    void EventD() { eventD.Invoke(); }
    // Also hides the object.
    void Close();

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onClose, eventA, eventB, eventC, eventD);
        OPERATIONS(d, EventA, EventB, EventC, EventD, Close);
    }

    Event<> onClose, eventA, eventB, eventC, eventD;
};

}  // namespace game
