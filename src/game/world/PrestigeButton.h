#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/GameBehaviour.h"

namespace game {

class FocusScript;

// Another form of the way to the world map, with a label of its own for events.
class PrestigeButton : public GameBehaviour {
public:
    enum class StageType { Normal, Event };

    void SetStageID(int id, StageType type);
    // Has the hub send the number again.
    void SetStageID();
    void ShowFlair() { ShowHint(true); }
    void ShowNewlyUnlocked() { ShowHint(true); }
    void HideFlair() { ShowHint(false); }
    void GotoWorldMap();

    HUB_PARTS(playerController, run, stageActive);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, worldMap, exclamationMark, flair, stageText, eventText);
        FIELDS(d, onSetStageID, icon, tutorialHand, focusCircle);
        OPERATIONS(d, GotoWorldMap, ShowFlair, HideFlair);
    }

    Ref<Image> icon;
    Ref<Object> tutorialHand;
    Ref<FocusScript> focusCircle;

private:
    void OnUpdate() override;
    void ShowHint(bool shown);

    Ref<Object> worldMap, exclamationMark, flair;
    Ref<Text> stageText, eventText;
    IntEvent onSetStageID;
};

}  // namespace game
