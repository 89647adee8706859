#pragma once

#include "game/Prelude.h"

namespace game {

// The answer to a press that can do nothing at the moment: what was pressed shakes, the declined sound plays and a
// short line says why. It changes nothing else, and its line lets every touch through.
class PressRefusal : public Component {
public:
    // `shaken` moves about its place by up to `distance` of its own units, or by `shakeDistance`, and comes back.
    // `term` names the line.
    void Refuse(Object& shaken, std::string_view term, std::optional<float> distance = std::nullopt);
    // Only the line, for a press that did what it could here.
    void Say(std::string_view term);
    bool IsShowing() const { return line && line->IsActiveSelf(); }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, line, label);
        FIELDS(d, shownSeconds, shakeSeconds, shakeDistance, shakeTurns);
    }

    Ref<Object> line;
    Ref<Text> label;
    float shownSeconds = 2;
    float shakeSeconds = 0.35f;
    // In the shaken object's own units.
    float shakeDistance = 14;
    float shakeTurns = 3;

private:
    Task Shake();
    Task ShowLine();
    void StopShaking();

    Ref<Object> shaken;
    Vec2 restingPosition{0};
    float swingDistance = 0;
    TaskHandle shaking, showing;
};

// Refuses through the battle's refusal; with none in the scene, only the declined sound plays.
void RefusePress(Object& shaken, std::string_view term, std::optional<float> distance = std::nullopt);

// Says a line through the battle's refusal, if the scene has one.
void SayInLine(std::string_view term);

// Something that cannot be pressed yet, such as the place of a button still to come. A press says why.
class RefusedPress : public Component {
public:
    void Refuse() { RefusePress(GetObject(), term.key); }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, term);
        OPERATIONS(d, Refuse);
    }

    Term term;
};

}  // namespace game
