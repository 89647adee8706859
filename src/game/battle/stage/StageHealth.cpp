/*
 * Works out how much health an enemy or a boss has on the current wave. The stage's state holds a
 * minimum health, HealthGrowth raises it over an invasion, and CompleteRound folds the full growth
 * into it, so the next invasion builds on the last. The minimum comes from the previous stage or
 * from the balance, can be replaced once by a figure taken from the towers' damage, and shrinks
 * after repeated losses. Most of these methods read dynamicHealth, so
 * InitializeDynamicHealthSettings has to run before them.
 */
#include "game/base/identity/CardID.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/remote/RemoteController.h"
#include "game/world/PlayerController.h"

namespace game {

// The health of StageScript's creeps, and how it follows the player's strength.

namespace {

constexpr std::array kGroundFamilies{TowerType::STC, TowerType::DOT, TowerType::SLOW, TowerType::SPLASH};

// A legendary card would set the bar too high, so the best lesser card of its family stands in for it.
std::shared_ptr<TowerCardState> ReferenceCard(const CardController& cards, TowerType type) {
    auto card = cards.GetActiveSlot(type);
    // A family without an active card gives null, which GetReferenceTowerPower turns into 0. AIR
    // gets a placeholder instead, so flyers have a figure even when the player has no such card.
    if (!card) return type == TowerType::AIR ? cards.GetPlaceholderTowerCardSetup(CardID::C_TowerAntiAir) : nullptr;
    if (card->GetRarity() != CardRarity::Legendary) return card;
    for (const int steps : {1, 2, 3}) {
        // Each step goes one span of ids down, nearest first, so the first card available is the
        // closest below the legendary one. With a span of 100, id 342 would try 242, 142 and 42.
        const auto id = static_cast<CardID>(static_cast<int>(card->CardIDeither()) - steps * kCardRaritySpan);
        if (auto lesser = cards.GetAvailableTowerCardSetup(id)) return lesser;
    }
    return cards.GetAvailableTowerCardSetup(CardID::C_TowerSTC);
}

}  // namespace

float GameController::difficultyCurrent() const {
    return stageActive->Difficulty();
}

int GameSettings::GetEnemyWaveCount(int invasionCurrent) const {
    return Balance().GetEnemyWaveCount(invasionCurrent);
}

float StageScript::Difficulty() const {
    // Runs from 0 on the first wave to 1 on the last: with 11 waves, wave 5 gives 1 / 10 * 5 =
    // 0.5.
    const float progress = 1 / static_cast<float>(InvasionWaveCount() - 1) * static_cast<float>(Wave());
    return gameSettings().Balance().curveDifficultySteepness * static_cast<float>(Invasion()) +
           progress * currentBalance->curveDifficultySteepness +
           currentBalance->curveDifficultyInvasion.Evaluate(progress);
}

BigValue StageScript::EstimateHealth() const {
    const BigValue base = currentBalance->GetInvasionMinimumHealth(Invasion());
    // On invasion 0 the second term vanishes and the base remains. With a base of 100, a steepness
    // of 0.1, invasion 2 and a difficulty of 1.5, the result is 100 + 100 * 0.2 * 1.5 = 130.
    return base + base * (currentBalance->curveDifficultySteepness * static_cast<float>(Invasion())) * Difficulty();
}

void StageScript::UpdateDynamicHealth() {
    const Ref<RemoteController> remote = RemoteSettings();
    if (!remote) return;
    remote->HandleDynamicHealth(*dynamicHealth);
    Analytics::LogDHCohort(remote->DH_Cohort());
}

void StageScript::InitializeDynamicHealthSettings() {
    dynamicHealth = gameSettings().Balance().dynamicHealth;
}

void StageScript::InitializeDynamicHealthState() {
    // Zero stands for a minimum not made yet. One that exists is kept, because it carries the
    // growth and the reductions of earlier rounds.
    if (MinimumHealth() == 0) CreateDynamicHealthState();
}

void StageScript::CreateDynamicHealthState() {
    const auto previous = LoadPreviousStageState();
    // A previous minimum of zero could only be scaled to zero again, so such a record is passed
    // over for the balance's estimate.
    if (previous && previous->dynamicHealth.minimumHealth != 0)
        CreateDynamicHealthStateFromPreviousStage(*previous);
    else
        CreateDynamicHealthStateFromLevelDataStep1();
}

void StageScript::CreateDynamicHealthStateFromPreviousStage(const StageState& previousStage) {
    const DynamicHealthState& previous = previousStage.dynamicHealth;
    // The lower the win ratio on the previous stage, the further along the adjustment is read. If
    // it yields 0.25, this stage starts with 0.75 of the old minimum.
    const float kept = 1 - dynamicHealth->adjustment.Lerp(1 - previous.winRatio());
    State().dynamicHealth.minimumHealth = previous.minimumHealth * kept;
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep1() {
    DynamicHealthState& health = State().dynamicHealth;
    health.minimumHealth = EstimateHealth();
    health.percentageRef = 1;
    health.calculatedFromTowerSetup = false;
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep2() {
    DynamicHealthState& health = State().dynamicHealth;
    // The figure below depends on random picks, so it is made once and the flag is kept beside it
    // in the state. A second run would roll a different health.
    if (health.calculatedFromTowerSetup) return;

    const TowerController& towers = *controllers->towers;
    BigValue ground = towers.GetActiveTowersDPS(TowerController::TowerDamageType::Ground);
    BigValue air = towers.GetActiveTowersDPS(TowerController::TowerDamageType::Air);
    // An unlocked spot without a tower counts as a reference tower of a random ground family, so
    // empty spots add to the health as well.
    for (const Ref<TowerLocationScript>& spot : spots->unlockedSpotsTowers)
        if (!spot->CurrentTower) ground += GetReferenceTowerPower(GetRandom(kGroundFamilies));
    if (air == 0) air = GetReferenceTowerPower(TowerType::AIR);

    // Damage per second times hitsRequired gives the health: 200 with 5 makes 1000.
    health.minimumHealth = ground * dynamicHealth->hitsRequired;
    health.minimumHealthAntiAir = air * dynamicHealth->hitsRequired;
    health.calculatedFromTowerSetup = true;
}

BigValue StageScript::GetReferenceTowerPower(TowerType type) const {
    const auto card = ReferenceCard(*controllers->cardController, type);
    return card ? controllers->towers->GetTowerDPS(*card, LevelRoulette()) : 0;
}

float StageScript::DynamicPercentage() const {
    return dynamicHealth->percentage.Lerp(State().dynamicHealth.percentageRef);
}

// The factor on the minimum health. Without the curve it is 1 at the start of an invasion, and
// with a dynamic percentage of 0.5 it is 1.25 halfway and 1.5 at the end.
float StageScript::HealthGrowth(float invasionProgress) const {
    const Curve& curve = gameSettings().Balance().curveDifficultyInvasion;
    return 1 + DynamicPercentage() *
                   (dynamicHealth->useInvasionCurve ? curve.Evaluate(invasionProgress) : invasionProgress);
}

BigValue StageScript::GetEnemyHealth() const {
    if (IsBossWave()) return GetBossHealth();
    return GetEnemyHealth(CurrentWaveKind().resistance, false);
}

BigValue StageScript::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    // Only a stage whose health was taken from the towers has a figure of its own for flyers.
    const bool hasOwnFigure = resistance == TowerType::AIR && !isBoss && MinimumHealthAntiAir() != 0;
    // Growth is complete one wave before the last: with 10 waves, wave 8 gives 8 / 8, and wave 9
    // is held at 1 instead of 9 / 8.
    const float progress = std::min(static_cast<float>(Wave()) / static_cast<float>(InvasionWaveCount() - 2), 1.0f);
    return (hasOwnFigure ? MinimumHealthAntiAir() : MinimumHealthCombined()) * HealthGrowth(progress);
}

BigValue StageScript::GetBossHealth() const {
    return GetBossHealth(GetEnemyHealth(TowerType::NONE, true), gameSettings().GetEnemyWaveCount(Invasion()));
}

BigValue StageScript::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    // This formula uses neither argument: an exponent of 2, a base of 100 and invasion 3 give 8 *
    // 100 = 800. The other one scales an enemy's health: 50 with a multiplier of 2 and 10 enemies
    // gives 1000.
    if (gameSettings().Balance().useNewBossHealth)
        return BigValue::Pow(currentBalance->exponentHealthBoss, Invasion()) * currentBalance->healthBossBase;
    return enemyHealth * (currentBalance->multiplierDynamicHealthBoss * static_cast<float>(enemyCount));
}

void StageScript::AddWaveLoss() {
    ++State().dynamicHealth.waveLosses;
    State().HandleWaveMinutes();
}

void StageScript::AdjustDynamicHealth() {
    DynamicHealthState& health = State().dynamicHealth;
    // The losses are reset by CompleteRound and not here, so once the threshold is reached each
    // further call in the round lowers the minimum again. A chance of 0.1 applied twice leaves
    // 0.81 of it.
    if (health.waveLosses < dynamicHealth->lossAdjustment) return;

    if (controllers->run.IsCohort({CohortType::StageTournament})) {
        PlayerController& player = *controllers->playerController;
        const int count = IsEventStage() ? player.LossPercentageCountEvent() : player.LossPercentageCount();
        IsEventStage() ? player.SetLossPercentageCountEvent(count + 1) : player.SetLossPercentageCount(count + 1);
        Analytics::LogLossPercentageAmount(count);
    }
    health.minimumHealth *= 1 - dynamicHealth->lossAdjustmentPercentage.chance;
}

void StageScript::CompleteRound() {
    DynamicHealthState& health = State().dynamicHealth;
    // Taken before percentageRef is replaced below, since HealthGrowth reads it. Later it would no
    // longer be the growth that this round's enemies had.
    const float growth = HealthGrowth(1);
    health.minimumHealth *= growth;
    health.minimumHealthAntiAir *= growth;

    const auto lossMax = static_cast<float>(dynamicHealth->lossMax);
    // Two losses with a lossMax of 8 give 0.75, and eight or more give 0. A lossMax of 0 also
    // gives 0 without dividing. The losses have to be read before they are reset below.
    health.percentageRef = lossMax > 0 ? std::max(1 - static_cast<float>(health.waveLosses) / lossMax, 0.0f) : 0;
    health.changedStage = false;
    health.waveLosses = 0;
}

}  // namespace game
