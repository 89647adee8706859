#include "game/battle/stage/StageScript.h"

#include "game/base/identity/CardID.h"
#include "game/base/utility/RandomExtensions.h"
#include "game/battle/stage/StageController.h"
#include "game/battle/stage/StashLanding.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/balance/WaveComposition.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/cards/collection/CardController.h"
#include "game/economy/Economy.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/remote/RemoteController.h"
#include "game/ui/AudioController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapSetup.h"

namespace game {

REGISTER(StageScript);

namespace {

constexpr std::array kGroundFamilies{TowerType::STC, TowerType::DOT, TowerType::SLOW, TowerType::SPLASH};

// A legendary card would set the bar too high, so the best lesser card of its family stands in for it.
std::shared_ptr<TowerCardState> ReferenceCard(const CardController& cards, TowerType type) {
    auto card = cards.GetActiveSlot(type);
    if (!card) return type == TowerType::AIR ? cards.GetPlaceholderTowerCardSetup(CardID::C_TowerAntiAir) : nullptr;
    if (card->GetRarity() != CardRarity::Legendary) return card;
    for (const int steps : {1, 2, 3}) {
        const auto id = static_cast<CardID>(static_cast<int>(card->CardIDeither()) - steps * kCardRaritySpan);
        if (auto lesser = cards.GetAvailableTowerCardSetup(id)) return lesser;
    }
    return cards.GetAvailableTowerCardSetup(CardID::C_TowerSTC);
}

}  // namespace

void StageScript::Check() const {
    Require(!pathList.empty(), "a stage needs at least one path in pathList");
    for (const auto* paths : {&pathList, &visualPaths})
        for (const Ref<PathListScript>& path : *paths) Require(path, "a path of the stage is missing");
}

int StageScript::GetStageNumber(std::string_view stageName) {
    if (stageName.empty()) return 0;
    const std::size_t underscore = stageName.rfind('_');
    if (underscore == std::string_view::npos) return -1;
    return ParseInt(stageName.substr(underscore + 1)).value_or(0);
}

StageState& StageScript::State() const {
    if (!state) ThrowEmptyReference("StageState");
    return *state;
}

void StageScript::LoadState(std::string_view stageName) {
    state = LoadStageState(*controllers->save, stageName);
    if (state) return;
    CreateNewState();
    SaveState(stageName);
    controllers->app->Save();
}

void StageScript::CreateNewState() {
    state = std::make_shared<StageState>();
    state->money = currentBalance->startMoneyPlayer;
    if (const auto previous = LoadPreviousStageState(); previous && !IsEventStage()) state->towers = previous->towers;
    StartTask(CheckForOffer());
}

std::shared_ptr<StageState> StageScript::LoadPreviousStageState() const {
    const auto island = controllers->worldSetup->GetPreviousIslandByStage(StageName());
    return island ? LoadStageState(*controllers->save, island->stageID) : nullptr;
}

Task StageScript::CheckForOffer() {
    while (!controllers->offerController->IsInitialized()) co_await NextFrame{};
    if (controllers->offerController->IsOfferActive()) controllers->infoBox->PushPackOffer();
}

void StageScript::Save(ISaveController& store, bool saveTowerSetup) {
    if (saveTowerSetup) SaveTowerSetup();
    SaveState(store, StageName());
}

void StageScript::SaveState(ISaveController& store, std::string_view id) {
    if (state) store.SetObject(id, *state);
}

int StageScript::GlobalWave() const {
    return controllers->playerController->Wave();
}

int StageScript::InvasionStartWaveZeroBased() const {
    if (!IsInEndlessWave()) return GlobalWave() - Wave();
    // The global wave stopped at the last island's last wave.
    return GlobalWave() + InvasionWaveCount() * (EndlessInvasions() - 1) + 1;
}

bool StageScript::IsLastRound() const {
    return GlobalWave() == StageEndWave();
}

bool StageScript::ShouldProgressShowWave(int displayWave) const {
    return displayWave <= StageEndWaveOneBased() || IsLastStage();
}

bool StageScript::IsBossWave(int waveZeroBased) const {
    return waveZeroBased == StageEndWave() - StageStartWave() ||
           waveZeroBased % InvasionWaveCount() + 1 == InvasionWaveCount();
}

int StageScript::GetNextBossWave(int waveZeroBased) const {
    for (int wave = waveZeroBased; wave < waveZeroBased + InvasionWaveCount(); ++wave)
        if (IsBossWave(wave - StageStartWave())) return wave;
    return std::numeric_limits<int>::max();
}

Ref<PathListScript> StageScript::CurrentPath() const {
    const int count = static_cast<int>(pathList.size());
    return pathList[(State().waveTotal % count + count) % count];
}

std::vector<Wave> StageScript::EnemyTypes() const {
    if (!currentBalance->enemyTypes.empty()) return currentBalance->enemyTypes;
    std::vector<game::Wave> kinds = controllers->gameSettings->listWaveEnemyType;
    std::erase_if(kinds, [&](const game::Wave& kind) { return kind.minimumStage > StageNumber(); });
    return kinds;
}

std::optional<Wave> StageScript::GetFixedSpawnFor(int wave, int /*invasion*/) const {
    return WaveComposition::GetFixedSpawnFor(wave, EnemyTypes());
}

Wave StageScript::WaveKind(int invasion, int wave) const {
    const int waveTotal = 1 + invasion * InvasionWaveCount() + wave;
    if (const auto fixed = GetFixedSpawnFor(waveTotal, invasion)) return *fixed;
    return WaveComposition::GetWaveType(*currentBalance, EnemyTypes(), invasion, waveTotal);
}

Wave StageScript::CurrentWaveKind() const {
    return WaveKind(Invasion(), std::clamp(Wave(), 0, InvasionWaveCount() - 1));
}

std::vector<Wave> StageScript::InvasionKinds(int invasions) const {
    std::vector<game::Wave> track;
    for (int invasion = Invasion(); invasion < Invasion() + invasions; ++invasion)
        for (int wave = 0; wave < InvasionWaveCount(); ++wave) track.push_back(WaveKind(invasion, wave));
    return track;
}

CreepHealth StageScript::Health() const {
    return {State().dynamicHealth,
            *dynamicHealth,
            *currentBalance,
            controllers->gameSettings->Balance(),
            {.invasion = Invasion(), .wave = Wave(), .invasionWaveCount = InvasionWaveCount()}};
}

BigValue StageScript::EstimateHealth() const {
    return Health().EstimateHealth();
}

void StageScript::UpdateDynamicHealth() {
    const RemoteService& remote = controllers->remote;
    if (!remote) return;
    remote->HandleDynamicHealth(*dynamicHealth);
    Analytics::LogDHCohort(remote->DH_Cohort());
}

void StageScript::InitializeDynamicHealthSettings() {
    dynamicHealth = controllers->gameSettings->Balance().dynamicHealth;
}

void StageScript::InitializeDynamicHealthState() {
    if (MinimumHealth() == 0) CreateDynamicHealthState();
}

void StageScript::CreateDynamicHealthState() {
    const auto previous = LoadPreviousStageState();
    if (previous && previous->dynamicHealth.minimumHealth != 0)
        CreateDynamicHealthStateFromPreviousStage(*previous);
    else
        CreateDynamicHealthStateFromLevelDataStep1();
}

void StageScript::CreateDynamicHealthStateFromPreviousStage(const StageState& previousStage) {
    Health().CreateFromPreviousStage(previousStage.dynamicHealth);
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep1() {
    Health().CreateFromLevelData();
}

void StageScript::CreateDynamicHealthStateFromLevelDataStep2() {
    CreepHealth health = Health();
    if (!health.WantsTowerDamage()) return;

    const TowerController& towers = *controllers->towers;
    BigValue ground = towers.GetActiveTowersDPS(TowerController::TowerDamageType::Ground);
    BigValue air = towers.GetActiveTowersDPS(TowerController::TowerDamageType::Air);
    for (const Ref<TowerLocationScript>& spot : spots->unlockedSpotsTowers)
        if (!spot->CurrentTower) ground += GetReferenceTowerPower(GetRandom(kGroundFamilies));
    if (air == 0) air = GetReferenceTowerPower(TowerType::AIR);
    health.CreateFromTowerDamage(ground, air);
}

BigValue StageScript::GetReferenceTowerPower(TowerType type) const {
    const auto card = ReferenceCard(*controllers->cardController, type);
    return card ? controllers->towers->GetTowerDPS(*card, LevelRoulette()) : 0;
}

BigValue StageScript::GetEnemyHealth() const {
    if (IsBossWave()) return GetBossHealth();
    return GetEnemyHealth(CurrentWaveKind().resistance, false);
}

BigValue StageScript::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    return Health().GetEnemyHealth(resistance, isBoss);
}

BigValue StageScript::GetBossHealth() const {
    return GetBossHealth(GetEnemyHealth(TowerType::NONE, true),
                         controllers->gameSettings->GetEnemyWaveCount(Invasion()));
}

BigValue StageScript::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    return Health().GetBossHealth(enemyHealth, enemyCount);
}

void StageScript::AddWaveLoss() {
    Health().AddWaveLoss();
    State().HandleWaveMinutes();
}

void StageScript::AdjustDynamicHealth() {
    CreepHealth health = Health();
    if (!health.IsEasingDue()) return;

    if (controllers->run.IsCohort({CohortType::StageTournament})) {
        PlayerController& player = *controllers->playerController;
        const int count = IsEventStage() ? player.LossPercentageCountEvent() : player.LossPercentageCount();
        IsEventStage() ? player.SetLossPercentageCountEvent(count + 1) : player.SetLossPercentageCount(count + 1);
        Analytics::LogLossPercentageAmount(count);
    }
    health.EaseAfterLoss();
}

void StageScript::CompleteRound() {
    Health().CompleteRound();
}

Ref<TowerLocationScript> StageScript::GetSpot(std::string_view name) const {
    return spots->GetSpot(name);
}

Ref<TowerBase> StageScript::GetRandomStashTower() const {
    return spots->GetRandomStashTower();
}

Ref<TowerLocationScript> StageScript::GetNextUnlockLocation() const {
    return spots->GetNextUnlockLocation();
}

// Money and the buy button.

// The island's money is the economy's to change, which announces each change to the stash panel.
void StageScript::GainMoney(const BigValue& amount) {
    controllers->economy->islandMoney.Credit(amount);
}

bool StageScript::CanAfford(const BigValue& amount) const {
    return controllers->economy->islandMoney.CanAfford(amount);
}

bool StageScript::SpendMoney(BigValue amount, bool crowdFunding) {
    return controllers->economy->islandMoney.Debit(amount, crowdFunding);
}

void StageScript::UpdateMoney() {
    stashUI->UpdateMoney(Money());
    stashUI->UpdateRouletteCost(GetRoulettePrice());
}

BigValue StageScript::GetRoulettePrice(int level) const {
    if (!IsEventStage() || UsesMoney()) return currentBalance->GetRoulettePrice(level);

    // Money won in an event goes to the player's island, so it is measured in that island's prices.
    // A damaged profile can name an island that no longer exists: then the first island's prices hold.
    const std::string& island = controllers->playerController->CurrentStage();
    const StageController& stages = *controllers->stageController;
    Ref<StageScript> home = stages.GetStage(island);
    if (!home) home = stages.GetStage(StageController::kFirstStageID);
    if (!home) return currentBalance->GetRoulettePrice(level);
    const auto record = LoadStageState(*controllers->save, island);
    const auto balance = home->balanceController->GetStageBalance(controllers->run.Cohort());
    return balance->GetRoulettePrice(record ? record->invasion + 1 : 1);
}

int StageScript::LevelRoulette() const {
    return controllers->cardController->GetRouletteLevel();
}

Ref<RouletteButtonScript> StageScript::GetRouletteButton() const {
    return stashUI->buttonRoulette;
}

void StageScript::UpdateUI_RouletteLevel() {
    stashUI->UpdateRouletteCost(GetRoulettePrice());
    stashUI->UpdateRouletteLevel(LevelRoulette());
}

void StageScript::InitRouletteLevel() {
    if (RouletteCanBeLeveled())
        for (const Ref<TowerBase>& tower : spots->GetUpgradableTowers(LevelRoulette()))
            tower->PushLevelUp(LevelRoulette() - tower->Level());
    UpdateUI_RouletteLevel();
}

void StageScript::HandleRouletteLevel(RouletteUpgradeSource source) {
    if (source != RouletteUpgradeSource::Event && !RouletteCanBeLeveled()) return;
    for (const Ref<TowerBase>& tower : spots->GetUpgradableTowers(LevelRoulette()))
        tower->LevelUpByRoulette(LevelRoulette());
    UpdateUI_RouletteLevel();
    stashUI->UpgradeRoulette();
    controllers->audio->PlayMinimalTowerLevelUpSound();
}

StashLanding StageScript::Landing() const {
    return {*spots, NextTower()};
}

std::shared_ptr<TowerCardState> StageScript::GetNextTower(
    std::span<const std::shared_ptr<TowerCardState>> activeTowers) {
    return Landing().PromisedCard(activeTowers);
}

Ref<TowerLocationScript> StageScript::GetRandomSpawnLocation() {
    return GetRandomSpawnLocation(spots->GetAvailableStashSpots());
}

Ref<TowerLocationScript> StageScript::GetRandomSpawnLocation(const Spots& stashSpots) {
    return Landing().Spot(stashSpots);
}

}  // namespace game
