/*
 * Answers a refused press with two tasks side by side, one swinging the pressed object and one
 * showing the line for a while. A new press stops the running tasks and starts them afresh. The
 * free functions look the component up in the scene at each call, so callers hold no reference to
 * it.
 */
#include "game/ui/hud/PressRefusal.h"

#include <numbers>

#include "engine/scene/World.h"

#include "game/battle/stage/FirstStageScript.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/AudioController.h"

namespace game {

REGISTER(PressRefusal);

void PressRefusal::Refuse(Object& pressed, std::string_view term, std::optional<float> distance,
                          std::string_view value) {
    PlayDeclinedSound();
    swingDistance = distance.value_or(shakeDistance);
    // A second press during the shake keeps the first resting position. Reading it again would
    // take a swung position for the resting one, and the object would drift.
    if (shaken.Get() != &pressed) {
        StopShaking();
        shaken = &pressed;
        restingPosition = pressed.AnchoredPosition();
    }
    shaking.Stop();
    shaking = StartTask(Shake());
    Say(term, value);
}

void PressRefusal::Say(std::string_view term, std::string_view value) {
    label->SetTerm(term);
    if (!value.empty()) label->SetParameter("value", value);
    showing.Stop();
    showing = StartTask(ShowLine());
}

void PressRefusal::PlayDeclinedSound() const {
    if (controllers && controllers->audio) controllers->audio->PlayDeclinedSound();
}

Task PressRefusal::Shake() {
    // The swing fades out as progress goes from 0 to 1. With 3 turns and a distance of 14, a
    // progress of 0.25 gives a sine of -1 and an offset of -1 * 14 * 0.75 = -10.5.
    for (double start = Time::Now(), elapsed = 0; elapsed < shakeSeconds; elapsed = Time::Now() - start) {
        if (!shaken) co_return;
        const auto progress = static_cast<float>(elapsed / shakeSeconds);
        const float swing = std::sin(progress * shakeTurns * 2 * std::numbers::pi_v<float>);
        shaken->SetAnchoredPosition(restingPosition + Vec2(swing * swingDistance * (1 - progress), 0));
        co_await NextFrame{};
    }
    StopShaking();
}

void PressRefusal::StopShaking() {
    if (shaken) shaken->SetAnchoredPosition(restingPosition);
    shaken = nullptr;
}

Task PressRefusal::ShowLine() {
    // Hidden first so that a line still up from an earlier press appears anew.
    line->Hide();
    line->Show();
    co_await Seconds{shownSeconds};
    line->Hide();
}

void RefusePress(Object& shaken, std::string_view term, std::optional<float> distance, std::string_view value) {
    const Ref<PressRefusal> refusal = Engine::Current().GetWorld().SceneRoot().GetComponentInChildren<PressRefusal>();
    if (refusal) refusal->Refuse(shaken, term, distance, value);
}

void SayInLine(std::string_view term, std::string_view value) {
    const Ref<PressRefusal> refusal = Engine::Current().GetWorld().SceneRoot().GetComponentInChildren<PressRefusal>();
    if (refusal) refusal->Say(term, value);
}

}  // namespace game
