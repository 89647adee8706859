#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class BonusUIController;
class BottomGUIController;
class DebugMenu;
class FoldOutMenuUIController;
class InfoPagesScript;
class InfoScript;
class StarterPackButton;
class TopUI;
class UI_BossFX;
class UI_Overlay;
class WaveUIController;

// The root of the battle's HUD. It holds and initialises the panels, and announces a reached stage goal.
class InGameMenu : public GameBehaviour {
public:
    void OnCollectionOpened();
    void PauseGame();
    void RestartGame();
    void ReachedGoal();
    bool IsFoldOutOpened() const;

    // What the rest of the game asks of the panels.
    void UpdateFightBossButtonVisibility();
    void TriggerBossChestAppear();
    Task PlayEventUnlockedParticlesSequence();
    void UpdateBoostIndicators();
    bool IsTowerSpeedBonusShown() const;
    bool AreIndicatorsVisible() const;
    void OnBossStage();
    void OnBossDefeated();
    void OnPlayerLost();
    // Where gems and crystals fly to: the bottom bar.
    Ref<Object> CurrencyParticlesTarget() const;
    void EnableCardCollection();
    // The lessons' pointers.
    void ShowTutorialMergeInfo(bool shown);
    // Says why the next wave waits while a lesson asks for more towers.
    void ShowTutorialBuyInfo(bool shown);
    void ShowWorldMapFocus(bool shown);

    HUB_PARTS(uiController, worldSetup, save, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, info, infoPages, bonusUI, waveUI, bottomGUI, debugMenu, foldOutMenu, starterPackButton,
                        topUI, bossFX, overlay, levelSpace, tutorialMergeInfo, tutorialBuyInfo);
        OPERATIONS(d, PauseGame, RestartGame);
    }

    Ref<InfoScript> info;
    Ref<InfoPagesScript> infoPages;
    Ref<BonusUIController> bonusUI;
    Ref<WaveUIController> waveUI;
    Ref<BottomGUIController> bottomGUI;
    Ref<DebugMenu> debugMenu;
    Ref<FoldOutMenuUIController> foldOutMenu;
    Ref<StarterPackButton> starterPackButton;
    Ref<TopUI> topUI;
    Ref<UI_BossFX> bossFX;
    Ref<UI_Overlay> overlay;
    // The part of the screen that the battlefield has to itself.
    Ref<Object> levelSpace;
    Ref<Object> tutorialMergeInfo;
    Ref<Object> tutorialBuyInfo;

protected:
    void OnInitialize() override;

private:
    Task AnnounceGoal();
};

}  // namespace game
