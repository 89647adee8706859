#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"

// Components that content uses to turn one event into others.
namespace game {

struct ScorePosition;

class BooleanEventHandler : public Component {
public:
    void Handle(bool value) { (value ? onTrue : onFalse).Invoke(); }
    void OnTrue() { Handle(true); }
    void OnFalse() { Handle(false); }

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onTrue, onFalse);
        OPERATIONS(d, Handle, OnTrue, OnFalse);
    }

    Event<> onTrue;
    Event<> onFalse;
};

// Passes a position on with an offset, and the amount too when it comes with one.
class PostionEventHandler : public Component {
public:
    void SetPosition(Vec2 position) { onPosition.Invoke(position + offset); }
    void SetScorePosition(const ScorePosition& score);

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onPosition, onInt, offset);
        OPERATIONS(d, SetPosition);
        d.Operation("SetPosition", &PostionEventHandler::SetScorePosition);
    }

    Vector3Event onPosition;
    IntEvent onInt;
    Vec2 offset{0};
};

// Raises one of its texts at random.
class PickAText : public Component {
public:
    void PickText();
    // Shows the object afresh, which picks again.
    void ForcedPick();

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, texts, onText, onEnable);
        OPERATIONS(d, PickText, ForcedPick);
    }

    std::vector<std::string> texts;
    StringEvent onText;
    bool onEnable = true;

private:
    void OnEnable() override;
};

// Announces the colliders that enter and leave the trigger on its object.
class TriggerZone : public Component {
public:
    bool isEmpty();

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onEnter, onExit);
    }

    ColliderEvent onEnter;
    ColliderEvent onExit;

private:
    void OnTriggerEnter(CircleCollider& other) override;
    void OnTriggerExit(CircleCollider& other) override;

    std::vector<Ref<CircleCollider>> targets;
};

}  // namespace game
