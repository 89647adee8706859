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

    static void Describe(auto& d) {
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

// Hides its object, to keep a developer's aid out of the game without deleting it.
class DebugKillScript : public Component {
private:
    void OnCreate() override { Hide(); }
};

// Hides its object in every build but a developer's.
class DeveloperOnly : public Component {
private:
    void OnCreate() override;
};

// A button that fails on purpose, to try out error reporting.
class CrashTheGame : public Component {
public:
    void Crash();

    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, crashCountDown, onDevBuild);
        OPERATIONS(d, Crash);
    }

private:
    void OnStart() override;

    int crashCountDown = 3;
    Event<> onDevBuild;
    int count = 0;
};

// Buttons bound to this try out each strength of vibration.
class HapticTestMenu : public Component {
public:
    void HapticFeedback(int setting);

    static void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, HapticFeedback);
    }
};

}  // namespace game
