#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

enum class TowerType;

class GoalUI;
class SetTextStyled;
class TopUIGroup;
class TopUIGroupBar;
class UIFillbar;
class WorldMapButton;

// The strip at the top of the battle: a row of markers for this invasion's waves with the next row
// waiting behind it, the stage's progress, and the button that calls a lost boss back.
class TopUI : public GameBehaviour {
public:
    void UpdateWaveGroupsAppearance();
    void UpdateWaveGroupsActiveness();
    // Slides the next row in. The bar's animation refills the rows when it has.
    void AnimateBarAndUpdateWaveGroups();

    void UpdateFightBossButtonVisibility();
    void UpdateFightBossDifficultyBadge();
    void PositionBossButton();
    void OnFightBossButtonClick();
    bool IsBossFightEasy() const { return isBossFightEasy; }

    void InitializeStageProgressionBar();
    void UpdateProgression();
    void TriggerBossChestAppear();

    HUB_PARTS(levelManager, localizationChange, playerController, stageActive, towers, gameSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, groupBar, worldMapButton, spawnNodeGroups, fightBossButtonTransform,
                        fightBossDifficultyBadge, fightBossDifficultyText, bossChestAppearAnimator, bossFightAnimator,
                        goalUI, stageProgression, tutorialBossRetry, groupTemplate);
        FIELDS(d, bossDifficultyHard, bossDifficultyImpossible);
        OPERATIONS(d, OnFightBossButtonClick);
    }

    Ref<WorldMapButton> worldMapButton;
    Ref<GoalUI> goalUI;
    Ref<Object> tutorialBossRetry;
    std::vector<Ref<TopUIGroup>> groups;
    std::vector<Ref<TopUIGroup>> groupsNextRound;

protected:
    void OnInitialize() override;

private:
    // How a marker of the next row looks, kept until the marker is made.
    struct MarkerLook {
        int wave = 0;
        TowerType resistance{};
        bool isBoss = false;
    };

    void CreateRows();
    Ref<TopUIGroup> SpawnWaveGroup(int place, int rowLength);
    // The next row stands behind the mask until a round is won, so its markers are made in the frames after the
    // start, one a frame, or all at once when it is about to slide in.
    Task SpawnNextRowLater();
    void SpawnNextRowMarker();
    void CompleteNextRow();

    Ref<TopUIGroupBar> groupBar;
    // As wide as one row; the next row stands to the right of it.
    Ref<Object> spawnNodeGroups;
    Ref<Object> fightBossButtonTransform;
    Ref<Object> fightBossDifficultyBadge;
    Ref<SetTextStyled> fightBossDifficultyText;
    Ref<Animator> bossChestAppearAnimator;
    Ref<Animator> bossFightAnimator;
    Ref<UIFillbar> stageProgression;
    Ref<TopUIGroup> groupTemplate;
    Term bossDifficultyHard{"BossDifficultyHard"};
    Term bossDifficultyImpossible{"BossDifficultyImpossible"};
    // The one-based wave of the row's first marker.
    int baseWave = 0;
    int markersPerRow = 0;
    std::vector<MarkerLook> nextRowLooks;
    TaskHandle nextRowSpawning;
    bool isBossFightEasy = false;
};

}  // namespace game
