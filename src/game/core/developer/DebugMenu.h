#pragma once

#include "game/Prelude.h"
#include "game/core/GameBehaviour.h"

namespace game {

// The developer's panel in the battle. It starts hidden, and opens only in a developer build.
class DebugMenu : public GameBehaviour {
public:
    void Open();

    void RateUs();
    void AskUserName();
    void StartTournament();
    void FixTowerTypes();
    void PauseGame();
    void ResumeGame();
    void RestartGame();

    static void Describe(auto& d) {
        GameBehaviour::Describe(d);
        OPERATIONS(d, Open, RateUs, AskUserName, StartTournament, FixTowerTypes, PauseGame, ResumeGame, RestartGame);
    }

private:
    void OnCreate() override;
};

}  // namespace game
