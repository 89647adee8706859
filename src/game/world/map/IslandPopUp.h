#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/values/BigValue.h"
#include "game/world/map/WorldBehaviour.h"

namespace game {

// The bubble over a selected island. The map has one for what can be played and one for what cannot. A new anchor or
// content waits until the bubble has hidden, so that it never changes while it is seen.
class IslandPopUp : public WorldBehaviour {
public:
    void Open(Object& anchor) { StartTask(OpenPopUp(&anchor)); }
    void SetTarget(Object& anchor) { StartTask(MovePopUp(&anchor)); }
    void SetLevelData(int stage, int wave, std::optional<BigValue> money = {}) {
        StartTask(ShowLevelData(stage, wave, money));
    }
    // Counts down to the end, and then hands over to the bubble for ended events.
    void SetEventData(DateTime end) { StartTask(ShowEventData(end)); }
    // Only once it is fully shown.
    void Close();

    bool IsAnimating() const { return isAnimating; }
    bool IsVisible() const { return isVisible; }
    // The show and hide animations end in these.
    void SetVisible();
    void SetInvisible();

    void OpenLevel();
    void ShowTutorialHand() { tutorialHand->Show(); }
    void HideTutorialHand() { tutorialHand->Hide(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, animator, stageInfo, eventInfo, levelText, levelTextEvent, eventObjectiveText,
                        eventEndedText);
        FIELDS(d, tutorialHand, roundText, moneyText, timer, timerText, tail, outward);
        OPERATIONS(d, SetVisible, SetInvisible, OpenLevel);
    }

private:
    void OnLateUpdate() override;
    Task UntilHidden();
    Task MovePopUp(Ref<Object> anchor);
    Task OpenPopUp(Ref<Object> anchor);
    Task ShowLevelData(int stage, int wave, std::optional<BigValue> money);
    Task ShowEventData(DateTime end);
    Task CountDown(DateTime end);

    Ref<Animator> animator;
    Ref<Object> tutorialHand, stageInfo, eventInfo, eventEndedText, timer;
    Ref<SetTextCore> levelText, roundText, moneyText, levelTextEvent, eventObjectiveText, timerText;

    // The bubble stands this far, in world units, to the outer side of an island off the map's middle, so that
    // it leaves the names of the islands across the map clear; its tail keeps pointing at the island.
    float outward = 0;
    Ref<Object> tail;

    Ref<Object> currentTarget;
    bool isAnimating = false;
    bool isVisible = false;
    TaskHandle countdown;
};

}  // namespace game
