#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/ui/SetTextLocalized.h"

namespace game {

class FocusScript;
class PlayerController;
class StageScript;

// The top bar's way to the world map. It appears some way into the first island, shows which island or event this
// is, and calls for attention when a new island is waiting.
class WorldMapButton : public GameBehaviour {
public:
    void SetLevel(int level);
    void SetEventLevel(int level);
    void ShowNewlyUnlocked() { ShowHint(true); }
    // The lesson that introduces events points at the button.
    void ShowTutorialFocus(bool shown);
    void GotoWorldMap();

    // Whether the player may leave the battle for the map yet.
    static bool IsMapOpen(const StageScript* stage, const PlayerController& player, const HubRun& run);

    HUB_PARTS(playerController, run, stageActive);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, levelText, worldMap, exclamationMark, flair, tutorialHand, focusCircle);
        FIELDS(d, termLevelNormal, termLevelEvent);
        OPERATIONS(d, GotoWorldMap);
    }

private:
    void OnInitialize() override;

    Ref<Object> worldMap;
    Ref<Object> tutorialHand;
    Ref<FocusScript> focusCircle;
    void OnUpdate() override;
    void ShowHint(bool shown);

    Ref<SetTextLocalized> levelText;
    Ref<Object> exclamationMark;
    Ref<Object> flair;
    Term termLevelNormal{"worldStageName"};
    Term termLevelEvent{"eventCounter"};
};

}  // namespace game
