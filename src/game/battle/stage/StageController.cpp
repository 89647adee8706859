/*
 * Resolves stage ids to template paths, builds templates on demand into a map, and instantiates
 * the one to be played. The checks and ActivateLevel both get their templates through GetStage. A
 * stage's record comes from the live stage if that is the island asked about, and otherwise from
 * the save, where the island's flags decide whether it counts as reached.
 */
#include "game/battle/stage/StageController.h"

#include "game/base/DevLog.h"
#include "game/base/identity/TournamentType.h"
#include "game/battle/stage/events/EventStageBossAutoSpawn.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/tutorial/overlay/DirectedPlacementScript.h"
#include "game/world/IslandState.h"
#include "game/world/WorldMapSetup.h"

namespace game {

REGISTER(StageController);

namespace {

// A stage's id is the name of its file, as it is the name of the template's root.
std::string_view IdOf(const TemplatePath& path) {
    const std::string_view whole = path.path;
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path is the id.
    return whole.substr(whole.rfind('/') + 1);
}

}  // namespace

void StageController::Check() const {
    for (const TemplatePath& path : stages) {
        const std::string id(IdOf(path));
        Require(worldSetup->GetIslandSetupByStage(id), id + " has no island on the world map");
        Require(id == kFirstStageID || worldSetup->GetPreviousIslandByStage(id), id + " has no island before it");
        // The content check builds every island to check its balance; a start builds only the island it plays.
        if (Content::ChecksEverything()) {
            const Ref<StageScript> stage = GetStage(id);
            Require(static_cast<bool>(stage), id + " is no stage");
            if (stage) CheckBalance(*stage);
        }
    }
    // Event stages are not looked up on the world map. Building them is their whole check, so an
    // ordinary start skips them.
    if (Content::ChecksEverything())
        for (const TemplatePath& path : eventStages) {
            const std::string id(IdOf(path));
            Require(static_cast<bool>(GetStage(id)), id + " is no stage");
        }
    // The first loop in reverse: there each stage needs an island, here each island needs a stage
    // that the lists know.
    for (const IslandSetup& island : worldSetup->islands)
        Require(HasStage(island.stageID), island.islandID + " has no stage " + island.stageID);
}

void StageController::CheckBalance(const StageScript& stage) const {
    const std::string& id = stage.StageName();
    // A stage without its balance has been refused where it lacks it; there is nothing more to check.
    if (!stage.balanceController->stageBalanceA) return;
    const StageBalance& balance = *stage.balanceController->stageBalanceA;
    Require(0 <= balance.stageStartWave && balance.stageStartWave <= balance.stageEndWave,
            id + " needs a stageStartWave and a stageEndWave, in that order");

    // A stage that lists no enemy types still passes if the settings hold a kind it has reached:
    // stage 3 accepts a minimumStage of 2, but not of 4.
    const auto hasCome = [&](const Wave& kind) { return kind.minimumStage <= StageScript::GetStageNumber(id); };
    Require(!balance.enemyTypes.empty() ||
                std::any_of(settings->listWaveEnemyType.begin(), settings->listWaveEnemyType.end(), hasCome),
            id + " has no kind of enemy");
}

const TemplatePath* StageController::PathOf(std::string_view id) const {
    // The prefix of the id alone picks the list, so an event stage is found only if its file name
    // starts with "Event".
    for (const TemplatePath& path : IsEventStageID(id) ? eventStages : stages)
        if (IdOf(path) == id) return &path;
    return nullptr;
}

std::vector<std::string> StageController::StageIDs(bool events) const {
    std::vector<std::string> ids;
    for (const TemplatePath& path : events ? eventStages : stages) ids.emplace_back(IdOf(path));
    return ids;
}

Ref<StageScript> StageController::GetStage(std::string_view id) const {
    const TemplatePath* const path = PathOf(id);
    if (!path) return nullptr;
    auto found = built.find(id);
    if (found == built.end()) found = built.emplace(id, nullptr).first;
    // A failed load leaves an empty entry in the map, so the next request tries again and logs
    // again.
    if (!found->second) {
        found->second = Content::LoadTemplate<StageScript>(path->path);
        if (!found->second) DevLog::LogError(this, "The stage {0} is not a stage", path->path);
    }
    return found->second;
}

Ref<StageScript> StageController::ActivateLevel(std::string_view id) {
    const Ref<StageScript> original = GetStage(id);
    if (!original) return nullptr;
    // An unknown id has returned by now and leaves the running stage untouched. The old stage goes
    // at once, before its successor is made, so the two never exist side by side.
    if (activated) activated->GetObject().DestroyImmediate();
    activated = Instantiate(original, &GetObject());
    activated->directedPlacement = directedPlacement;
    return activated;
}

void StageController::UpdateStagesVisited() {
    stagesVisited = 0;
    for (const IslandSetup& island : worldSetup->islands) stagesVisited += GetStageState(island, false) != nullptr;
}

std::shared_ptr<StageState> StageController::GetStageState(const IslandSetup& island, bool skipCurrent) const {
    // The running stage's record can be ahead of the save, so it is handed out itself and changes
    // to it reach the stage.
    if (activated && activated->Name() == island.stageID) return skipCurrent ? nullptr : activated->state;
    return LoadStageState(island, *controllers->save);
}

std::shared_ptr<StageState> StageController::LoadStageState(const IslandSetup& island, ISaveController& secureSave) {
    // The first stage counts as reached without any island record, so a new player has one stage
    // to start on.
    if (island.stageID != kFirstStageID) {
        const auto reached = secureSave.GetObject<IslandState>(island.islandID);
        // IslandCompletion opens an island with isAvailable alone, so a newly opened island is
        // still not reached until it is also unlocked and visited.
        if (!reached || !reached->isAvailable || !reached->isUnlocked || !reached->isVisited) return nullptr;
    }
    return StageScript::LoadStageState(secureSave, island.stageID);
}

std::shared_ptr<StageState> StageController::LoadEventStageState(TournamentType type, std::string_view stageName,
                                                                 ISaveController& secureSave) {
    if (type != TournamentType::BossAutoSpawn) return nullptr;
    return StageScript::LoadStageState<BossAutoSpawnState>(secureSave, stageName);
}

void StageController::ConvertAllStageSpots(const WorldMapSetup& world, ISaveController& secureSave,
                                           std::span<const std::shared_ptr<TowerCardState>> activeSlots) {
    for (const IslandSetup& island : world.islands) {
        const auto record = LoadStageState(island, secureSave);
        if (!record || !record->towers) continue;
        for (auto& entry : *record->towers) {
            TowerData& tower = entry.second;
            if (tower.typeOld == TowerType::NONE) continue;
            const auto slot = std::find_if(activeSlots.begin(), activeSlots.end(),
                                           [&](const auto& card) { return card && card->towerType == tower.typeOld; });
            // The position in activeSlots becomes the index, with empty slots counted: for STC, an
            // empty slot and AIR, an AIR tower gets 2. A tower whose family has no active card
            // gets -1 and is logged.
            tower.typeIndex = slot == activeSlots.end() ? -1 : static_cast<int>(slot - activeSlots.begin());
            if (tower.typeIndex < 0) DevLog::LogError(nullptr, "Could not find index for {0}", EnumName(tower.typeOld));
        }
        // The record is a loaded copy, so the new indices are lost unless it is stored again.
        secureSave.SetObject(island.stageID, *record);
    }
}

}  // namespace game
