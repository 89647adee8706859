/*
 * Builds and refreshes the wave markers, the boss button and the stage progress bar from the
 * active stage. One row of markers is spawned at once and a second, to its right, one marker a
 * frame, with the looks worked out for it waiting in nextRowLooks. AnimateBarAndUpdateWaveGroups
 * slides the second row in, and the clip's end leads back to UpdateWaveGroupsAppearance, which
 * renumbers both rows instead of swapping them. Activeness and the boss button are placed relative
 * to baseWave, so the appearance has to be refreshed before them.
 */
#include "game/ui/hud/TopUI.h"

#include "game/base/ui/SetTextStyled.h"
#include "game/base/ui/UIFillbar.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/display/GoalUI.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/hub/GameSettings.h"
#include "game/ui/hud/PressRefusal.h"
#include "game/ui/hud/RefusedPress.h"
#include "game/ui/hud/TopUIGroup.h"
#include "game/ui/hud/TopUIGroupBar.h"
#include "game/ui/text/LocalizationChange.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapButton.h"

namespace game {

namespace {

using Activeness = TopUIGroup::Activeness;
using GroupType = TopUIGroup::GroupType;

void UpdateWaveGroup(TopUIGroup& group, const StageScript& stage, int wave, TowerType resistance, bool isBoss) {
    group.SetVisible(stage.ShouldProgressShowWave(wave));
    // A hidden marker keeps its former number and look, so nothing may be read from it until it is
    // shown and updated again.
    if (!group.IsVisible()) return;
    group.SetWaveNumber(wave);
    group.SetResistance(isBoss ? TowerType::NONE : resistance);
    group.SetGroupType(isBoss ? GroupType::Boss : GroupType::Regular);
}

// Puts the object over the middle of one of a row's equal cells.
void AnchorToCell(Object& object, int cell, int rowLength) {
    // Cells past the row's end land beyond the parent's right edge: with 5 cells, cell 0 sits at
    // 0.1, cell 4 at 0.9, and cell 5, the first of the next row, at 1.1.
    const float x = (static_cast<float>(cell) + 0.5f) / static_cast<float>(rowLength);
    object.SetAnchors({x, object.AnchorMin().y}, {x, object.AnchorMax().y});
    object.SetPivot({0.5f, object.Pivot().y});
}

}  // namespace

REGISTER(TopUI);

// The order matters: the rows must exist before their appearance is set, and that sets the
// baseWave by which the boss button is placed.
void TopUI::OnInitialize() {
    groupBar->Initialize(*this);
    worldMapButton->Initialize(*this);
    goalUI->Initialize(*this);
    for (const Ref<RefusedPress>& socket : GetObject().GetComponentsInChildren<RefusedPress>())
        socket->Initialize(*this);
    CreateRows();
    UpdateWaveGroupsAppearance();
    UpdateFightBossButtonVisibility();
    // The badge's text is fetched when it is set, so a change of language has to set it again.
    controllers->localizationChange->AddListener({this, &TopUI::UpdateFightBossDifficultyBadge});
    InitializeStageProgressionBar();
}

void TopUI::CreateRows() {
    // A task still running from an earlier call would go on adding markers to the new row.
    nextRowSpawning.Stop();
    nextRowLooks.clear();
    for (auto* row : {&groups, &groupsNextRound})
        for (const Ref<TopUIGroup>& group : std::exchange(*row, {})) group->GetObject().Destroy();
    // A negative count is taken as nought, which leaves both rows empty and starts no task.
    markersPerRow = std::max(0, controllers->stageActive->InvasionWaveCount());
    if (markersPerRow == 0) return;
    for (int i = 0; i < markersPerRow; ++i) groups.push_back(SpawnWaveGroup(i, markersPerRow));
    nextRowSpawning = StartTask(SpawnNextRowLater());
}

Task TopUI::SpawnNextRowLater() {
    // The length is checked anew each frame, so the task ends by itself once CompleteNextRow has
    // filled the row.
    while (std::ssize(groupsNextRound) < markersPerRow) {
        co_await NextFrame{};
        SpawnNextRowMarker();
    }
}

void TopUI::SpawnNextRowMarker() {
    const int i = static_cast<int>(groupsNextRound.size());
    // The row can be completed while the task waits for its frame; the task then wakes with
    // nothing left to make.
    if (i >= markersPerRow) return;
    // Each marker is put first among the markers, as each made before it was, so their order is the same whenever
    // the row is made.
    const Ref<TopUIGroup> group = SpawnWaveGroup(markersPerRow + i, markersPerRow);
    groupsNextRound.push_back(group);
    // The next row's first marker is the wave that will be current once the row has slid in; the
    // others keep their initial Faded.
    if (i == 0) group->SetActiveness(Activeness::Active);
    // If no looks are stored yet, the marker is dressed by the next UpdateWaveGroupsAppearance
    // instead.
    if (i < std::ssize(nextRowLooks)) {
        const MarkerLook& look = nextRowLooks[i];
        UpdateWaveGroup(*group, *controllers->stageActive, look.wave, look.resistance, look.isBoss);
    }
}

// Makes the rest of the row within this call, so that no gaps slide into view.
void TopUI::CompleteNextRow() {
    while (std::ssize(groupsNextRound) < markersPerRow) SpawnNextRowMarker();
}

Ref<TopUIGroup> TopUI::SpawnWaveGroup(int place, int rowLength) {
    Ref<TopUIGroup> group = Instantiate(groupTemplate, spawnNodeGroups);
    Object& object = group->GetObject();
    AnchorToCell(object, place, rowLength);
    // Each marker draws over the link that the next one sends back to it.
    object.SetAsFirstSibling();

    // Long rows shrink their markers to fit.
    const float cell = spawnNodeGroups->Size().x / static_cast<float>(rowLength);
    // Markers only ever shrink: in a cell 100 wide a marker of 125 gets 0.8, while one of 80 stays
    // at 1.
    const float scale = std::min(1.0f, cell / object.Size().x);
    object.SetLocalScale(scale);
    // The link is a child of the scaled marker, so its length is divided by the scale: 100 / 0.8 =
    // 125 local units, which again span one cell of 100.
    group->link->SetSize({cell / scale, group->link->Size().y});
    // A row's first marker has none before it to link to.
    group->link->SetActive(place % rowLength > 0);

    // The last place of either row starts as the boss: with 5 markers, places 4 and 9.
    group->Initialize(*this, (place + 1) % rowLength == 0 ? GroupType::Boss : GroupType::Regular);
    return group;
}

// Numbers both rows from the stage's present state. With baseWave 11 and 5 markers, the first row
// shows waves 11 to 15 and the next 16 to 20.
void TopUI::UpdateWaveGroupsAppearance() {
    const StageScript& stage = *controllers->stageActive;
    baseWave = stage.InvasionStartWaveOneBased();
    const std::vector<Wave> waves = controllers->levelManager->GenerateWavesForTopUI(stage);
    // Fewer waves may be generated than the two rows have markers; those left over show no
    // resistance.
    const auto resistance = [&](int i) { return i < std::ssize(waves) ? waves[i].resistance : TowerType::NONE; };
    const int count = static_cast<int>(groups.size());
    nextRowLooks.clear();
    for (int i = 0; i < count; ++i) {
        const int wave = baseWave + i;
        // A row ends in a boss, and outside event stages the stage's last wave is one too, even in
        // mid-row. The next row's marker in the same column takes over this flag.
        const bool isBoss = i == count - 1 || (!stage.IsEventStage() && stage.IsLastWave(wave));
        UpdateWaveGroup(*groups[i], stage, wave, resistance(i), isBoss);
        // Stored for every column, whether or not its marker exists yet, since SpawnNextRowMarker
        // reads it by index.
        nextRowLooks.push_back({wave + count, resistance(count + i), isBoss});
        if (i < std::ssize(groupsNextRound))
            UpdateWaveGroup(*groupsNextRound[i], stage, wave + count, resistance(count + i), isBoss);
    }
    UpdateWaveGroupsActiveness();
}

void TopUI::UpdateWaveGroupsActiveness() {
    // With baseWave 11 and wave 13 this is 2: markers 0 and 1 are completed, 2 is active and the
    // rest are faded.
    const int current = controllers->stageActive->WaveAllOneBased() - baseWave;
    for (int i = 0; i < std::ssize(groups); ++i)
        groups[i]->SetActiveness(i < current ? Activeness::Completed
                                             : (i == current ? Activeness::Active : Activeness::Faded));
}

// Call when a round is won. The markers get their new numbers only when the bar's clip ends,
// through UpdateWaveGroupsAppearance.
void TopUI::AnimateBarAndUpdateWaveGroups() {
    CompleteNextRow();
    groupBar->AnimateWaveChange();
    if (!groups.empty()) {
        groups.front()->SetActiveness(Activeness::Active);
        groups.back()->SetActiveness(Activeness::Faded);
    }
    UpdateProgression();
}

void TopUI::UpdateFightBossButtonVisibility() {
    // The offer stands while the stage repeats its wave and ends as soon as progress has been
    // requested.
    const bool offered =
        controllers->stageActive->RepeatCurrentWave() && !controllers->levelManager->progressToNextWaveRequested;
    fightBossButtonTransform->SetActive(offered);
    // Cleared ahead of the early return, so that withdrawing the offer also drops the verdict of
    // the last one.
    isBossFightEasy = false;
    if (!offered) return;
    UpdateFightBossDifficultyBadge();
    PositionBossButton();
}

// Rates the boss by the hits it would take, one hit being half the towers' damage per second. With
// health 300 and 50 a second, a hit is 25 and the boss takes 12: hard if HitsHard is 10 and
// HitsImpossible 20.
void TopUI::UpdateFightBossDifficultyBadge() {
    const BigValue damagePerHit =
        controllers->towers->GetActiveTowersDPS(TowerController::TowerDamageType::All) / BigValue(2);
    const int hits = (controllers->stageActive->GetBossHealth() / damagePerHit).ToInt();
    const TopUISettings& limits = controllers->gameSettings->topUI;
    const bool impossible = hits >= limits.HitsImpossible;
    // Both limits belong to the harsher side: exactly HitsHard is already hard, exactly
    // HitsImpossible already impossible.
    isBossFightEasy = !impossible && hits < limits.HitsHard;
    fightBossDifficultyBadge->SetActive(!isBossFightEasy);
    if (!isBossFightEasy)
        fightBossDifficultyText->SetText((impossible ? bossDifficultyImpossible : bossDifficultyHard).Text());
    bossFightAnimator->SetBool("CanDefeat", isBossFightEasy);
}

void TopUI::PositionBossButton() {
    // An empty row would give a division by zero and a clamp whose upper bound lies below its
    // lower.
    if (groups.empty()) return;
    const StageScript& stage = *controllers->stageActive;
    const int count = static_cast<int>(groups.size());
    // With baseWave 11 and a stage ending at wave 13 this is cell 2. An end outside this row is
    // clamped to the nearest cell, and an endless wave uses the last.
    const int bossCell = stage.IsInEndlessWave() ? count - 1 : stage.StageEndWaveOneBased() - baseWave;
    AnchorToCell(*fightBossButtonTransform, std::clamp(bossCell, 0, count - 1), count);
}

void TopUI::OnFightBossButtonClick() {
    if (controllers) controllers->levelManager->RequestProgressToNextWave();
}

void TopUI::InitializeStageProgressionBar() {
    const StageScript& stage = *controllers->stageActive;
    stageProgression->SetActive(stage.ShowProgession());
    if (!stage.ShowProgession()) return;
    // One is added to put the start on the same one-based scale as the end and the fill.
    stageProgression->SetBaseValue(static_cast<float>(stage.StageStartWave() + 1));
    stageProgression->SetTargetValue(static_cast<float>(stage.StageEndWaveOneBased()));
    // On a later island the bar would otherwise spend minutes climbing from wave 0.
    stageProgression->SetFillNow(static_cast<float>(controllers->playerController->WaveOneBased()));
}

void TopUI::UpdateProgression() {
    // Whether the bar is active records the choice made in InitializeStageProgressionBar, so
    // stages without progression are skipped.
    if (stageProgression->IsActiveSelf())
        stageProgression->SetFill(static_cast<float>(controllers->playerController->WaveOneBased()));
}

void TopUI::TriggerBossChestAppear() {
    bossChestAppearAnimator->SetTrigger("Appear");
}

}  // namespace game
