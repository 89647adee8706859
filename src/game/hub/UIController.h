#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class BonusUIController;
class InGameMenu;
class UI_Particles;
class UI_Tutorial;

// The root of the battle's interface. Initialising it starts the game.
class UIController : public GameBehaviour {
public:
    BonusUIController& bonusUI() const;

    // Pauses and hides the HUD, until ResumeGame.
    void PauseGame();
    void ResumeGame();
    void RestartGame();
    // Restarts after the settings' delay.
    void GameOver();
    void ShowInGameMenu();
    void HideInGameMenu();
    // Marks the collection button as having news.
    void NewTowerUnlocked();
    // Crystals fly from the stage's goal to the bottom bar, whose shop button then counts them in.
    void ShowMediumCurrencyGained(int amount, int particles) const;

    HUB_PARTS(run, gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, inGameMenu, screenParticles, tutorial);
        OPERATIONS(d, PauseGame, ResumeGame, RestartGame);
    }

    Ref<InGameMenu> inGameMenu;
    Ref<UI_Particles> screenParticles;
    Ref<UI_Tutorial> tutorial;

private:
    void OnInitialize() override;
};

}  // namespace game
