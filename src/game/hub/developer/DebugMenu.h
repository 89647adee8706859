#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class UI_SaveSlots;

// The developer's panel in the battle. It starts hidden, and opens only in a developer build.
class DebugMenu : public GameBehaviour {
public:
    void Open();

    void RateUs();
    void AskUserName();
    void StartTournament();
    void FixTowerTypes();
    // Between normal and double speed.
    void ToggleSpeed();
    void PauseGame();
    void ResumeGame();
    void RestartGame();

    HUB_PARTS(infoBox, rateUsController, run, tournament, uiController, app);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, snapshots);
        OPERATIONS(d, Open, RateUs, AskUserName, StartTournament, FixTowerTypes, ToggleSpeed, PauseGame, ResumeGame,
                   RestartGame);
    }

private:
    void OnCreate() override { Hide(); }
    // Hands the snapshots panel the app's save slots.
    void OnInitialize() override;

    // The panel that the menu's snapshots button opens, wherever the developer's screen keeps it.
    Ref<UI_SaveSlots> snapshots;
    bool speedUp = false;
};

}  // namespace game
