#pragma once

#include "engine/input/PointerModule.h"

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// The answer to a press that can do nothing at the moment: what was pressed shakes, the declined sound plays and a
// short line says why. It changes nothing else, and its line lets every touch through. The screens' hub, whose
// object holds it, initialises it; until then it plays no sound.
class PressRefusal final : public GameBehaviour {
public:
    // `shaken` moves about its place by up to `distance` of its own units, or by `shakeDistance`, and comes back.
    // `term` names the line.
    void Refuse(Object& shaken, std::string_view term, std::optional<float> distance = std::nullopt,
                std::string_view value = {});
    // Only the line, for a press that did what it could here. `value` fills the term's parameter.
    void Say(std::string_view term, std::string_view value = {});
    bool IsShowing() const { return line && line->IsActiveSelf(); }

    HUB_PARTS(audio);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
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
    void PlayDeclinedSound() const;
    Task Shake();
    Task ShowLine();
    void StopShaking();

    Ref<Object> shaken;
    Vec2 restingPosition{0};
    float swingDistance = 0;
    TaskHandle shaking, showing;
};

// Refuses through the battle's refusal; with none in the scene, nothing shows.
void RefusePress(Object& shaken, std::string_view term, std::optional<float> distance = std::nullopt,
                 std::string_view value = {});

// The wave that opens a button still to come, which its place names when pressed.
NAMED_ENUM(OpensAtWave, None, WorldMap, Shop, Boosts);

// Says a line through the battle's refusal, if the scene has one.
void SayInLine(std::string_view term, std::string_view value = {});

}  // namespace game
