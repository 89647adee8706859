/*
 * Runs the bubble that describes an island: its place, its animations, its texts and the event
 * timer. The tasks that fill, move or open it first wait for isVisible to fall, so a closing
 * bubble keeps its old text and place until it is gone. Close only starts the hiding, and
 * SetInvisible completes it.
 */
#include "game/world/map/IslandPopUp.h"

#include "game/base/BaseGameController.h"
#include "game/base/values/TimeFormatter.h"
#include "game/ui/AudioController.h"
#include "game/world/map/WorldController.h"
#include "game/world/map/WorldMapController.h"
#include "game/world/map/WorldUIController.h"

namespace game {

REGISTER(IslandPopUp);

void IslandPopUp::OnLateUpdate() {
    if (!currentTarget) return;
    constexpr float kMiddle = 0.5f;
    const Vec2 anchor = currentTarget->Position();
    // Near the middle the bubble sits right on its target, and further out it shifts away from the
    // centre. With outward at 1, a target at x = 2 puts it at 3, and one at -2 puts it at -3.
    const float side = anchor.x > kMiddle ? 1.0f : anchor.x < -kMiddle ? -1.0f : 0.0f;
    SetPosition(anchor + Vec2(side * outward, 0));
    // Moves the tail back by the same distance so that it still points at the target. Dividing by
    // the scale makes up for a resized bubble: at scale 2, a shift of 1 needs only -0.5.
    if (tail) tail->SetAnchoredPosition({-side * outward / GetObject().LocalScale().x, 0});
}

Task IslandPopUp::UntilHidden() {
    while (isVisible) co_await NextFrame{};
}

Task IslandPopUp::MovePopUp(Ref<Object> anchor) {
    co_await UntilHidden();
    currentTarget = anchor;
}

Task IslandPopUp::OpenPopUp(Ref<Object> anchor) {
    co_await MovePopUp(anchor);
    isAnimating = true;
    animator->SetTrigger("Show");
}

void IslandPopUp::Close() {
    // A second "Hide" would still be waiting when the bubble is next shown.
    if (!isVisible || isAnimating) return;
    isAnimating = true;
    animator->SetTrigger("Hide");
    countdown.Stop();
}

void IslandPopUp::SetVisible() {
    // Until this runs, Close ignores calls, because the opening animation is still playing.
    isAnimating = false;
    isVisible = true;
}

void IslandPopUp::SetInvisible() {
    // Clearing isVisible lets the tasks held in UntilHidden go on.
    isAnimating = isVisible = false;
}

Task IslandPopUp::ShowLevelData(int stage, int wave, std::optional<BigValue> money) {
    co_await UntilHidden();
    countdown.Stop();
    stageInfo->Show();
    eventInfo->Hide();
    if (timer) timer->Hide();
    levelText->SetText(stage);
    if (roundText) roundText->SetText(wave);
    // No value hides the text, and the check below then leaves its content alone.
    if (moneyText) moneyText->SetActive(money.has_value());
    if (moneyText && money) moneyText->SetText(money->ValueString());
}

Task IslandPopUp::ShowEventData(DateTime end) {
    co_await UntilHidden();
    const EventIsland& island = *worldMapController->worldController->eventIsland;
    // Read after the wait, so an event that ends while the old bubble is closing is shown as
    // ended.
    const bool hasEnded = worldMapController->clock.Now() >= end;
    stageInfo->Hide();
    eventInfo->Show();
    levelTextEvent->SetText(island.EventCount());
    eventObjectiveText->SetText(island.Objective());
    eventObjectiveText->SetActive(!hasEnded);
    eventEndedText->SetActive(hasEnded);
    if (timer) timer->SetActive(!hasEnded);

    // Stops the timer of the event shown before, even when the new one has ended and starts none.
    countdown.Stop();
    if (!hasEnded) countdown = StartTask(CountDown(end));
}

Task IslandPopUp::CountDown(DateTime end) {
    while (worldMapController->clock.Now() < end) {
        if (timerText) timerText->SetText(TimeFormatter::Format(end - worldMapController->clock.Now(), true));
        co_await Seconds{1};
    }
    IslandPopUp& ended = *worldMapController->worldUIController->islandLocked;
    Close();
    ended.SetEventData(end);
    ended.Open(*currentTarget);
}

void IslandPopUp::OpenLevel() {
    Log::Info("Opening level");
    worldMapController->audio->PlayButtonSound();
    worldMapController->GoSelectedStage();
}

}  // namespace game
