#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/StageScript.h"

namespace game {

class WorldMapSetup;
enum class TournamentType;

// Knows the template of every island and event stage by its id, and makes the active stage from one. A template is
// built the first time its stage is asked for, so that a start builds only the island it plays. It also hands out
// the records of the islands that the player has reached.
class StageController : public GameBehaviour {
public:
    static constexpr std::string_view kFirstStageID = "Stage_1";

    static bool IsEventStageID(std::string_view stageID) { return stageID.starts_with("Event"); }
    // The template, built on first use; empty for an unknown id.
    Ref<StageScript> GetStage(std::string_view id) const;
    bool HasStage(std::string_view id) const { return PathOf(id) != nullptr; }
    // The ids of the islands' stages in their order, or of the event stages, without building any.
    std::vector<std::string> StageIDs(bool events) const;
    // Replaces the stage that was made before.
    Ref<StageScript> ActivateLevel(std::string_view id);

    int StagesVisited() const { return stagesVisited; }
    void UpdateStagesVisited();
    // The live record for the active island and a saved copy for another; null for one not reached yet.
    std::shared_ptr<StageState> GetStageState(const IslandSetup& island, bool skipCurrent) const;
    static std::shared_ptr<StageState> LoadStageState(const IslandSetup& island, ISaveController& secureSave);
    static std::shared_ptr<StageState> LoadEventStageState(TournamentType type, std::string_view stageName,
                                                           ISaveController& secureSave);
    // Makes the saved towers of every island name their card by slot instead of by family.
    static void ConvertAllStageSpots(const WorldMapSetup& world, ISaveController& secureSave,
                                     std::span<const std::shared_ptr<TowerCardState>> activeSlots);

    void Check() const;
    HUB_PARTS(save);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, directedPlacement, stages, worldSetup, settings);
        FIELDS(d, eventStages);
    }

    Ref<DirectedPlacementScript> directedPlacement;
    std::vector<TemplatePath> stages;
    std::vector<TemplatePath> eventStages;

protected:
    void OnInitialize() override {}

private:
    const TemplatePath* PathOf(std::string_view id) const;
    void CheckBalance(const StageScript& stage) const;

    // Named in content, so that the stages can be checked against them when they load.
    Ref<WorldMapSetup> worldSetup;
    Ref<GameSettings> settings;
    Ref<StageScript> activated;
    // The templates built so far, by id. Held here, they stay while the battle does.
    mutable std::map<std::string, Ref<StageScript>, std::less<>> built;
    int stagesVisited = 0;
};

}  // namespace game
