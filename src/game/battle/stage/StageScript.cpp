#include "game/battle/stage/StageScript.h"

#include "game/battle/stage/balance/WaveComposition.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashBorderScript.h"
#include "game/economy/offers/OfferController.h"
#include "game/hub/GameSettings.h"
#include "game/hub/app/AppController.h"
#include "game/ui/screens/InfoScript.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldMapSetup.h"

namespace game {

REGISTER(StageScript);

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
    state = LoadStageState(saveGame(), stageName);
    if (state) return;
    CreateNewState();
    SaveState(stageName);
    BaseGameController::AppController()->Save();
}

void StageScript::CreateNewState() {
    state = std::make_shared<StageState>();
    state->money = currentBalance->startMoneyPlayer;
    if (const auto previous = LoadPreviousStageState(); previous && !IsEventStage()) state->towers = previous->towers;
    StartTask(CheckForOffer());
}

std::shared_ptr<StageState> StageScript::LoadPreviousStageState() const {
    const auto island = controllers->worldSetup->GetPreviousIslandByStage(StageName());
    return island ? LoadStageState(saveGame(), island->stageID) : nullptr;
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
    std::vector<game::Wave> kinds = gameSettings().listWaveEnemyType;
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

Ref<TowerLocationScript> StageScript::GetSpot(std::string_view name) const {
    return spots->GetSpot(name);
}

Ref<TowerBase> StageScript::GetRandomStashTower() const {
    return spots->GetRandomStashTower();
}

Ref<TowerLocationScript> StageScript::GetNextUnlockLocation() const {
    return spots->GetNextUnlockLocation();
}

}  // namespace game
