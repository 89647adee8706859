#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/ui/SetColor.h"
#include "game/base/ui/SetTextCore.h"
#include "game/world/map/BaseIsland.h"
#include "game/world/tournament/TournamentState.h"

namespace game {

struct EventColourPalette;

// The map's picture of the current tournament, there only while one is saved. It counts down to a start that lies
// ahead. A player's first event begins when they first select it, so that they get its whole length.
class EventIsland : public BaseIsland {
public:
    bool IsEventStage() const override { return true; }
    bool IsBlocked(const WorldMapSetup&) const override { return false; }
    std::string GetStageID(const WorldMapSetup&) const override { return stageName; }
    void OnSelected(WorldController& worldController, WorldUIController& worldUIController) override;

    int EventCount() const { return eventCount; }
    const std::string& Objective() const { return objective; }
    bool IsAvailable() const { return state.isAvailable; }
    void SetIsAvailable(bool value);

    static constexpr void Describe(auto& d) {
        BaseIsland::Describe(d);
        REQUIRED_FIELDS(d, lockedWindow, txtTimer);
        FIELDS(d, stageName, tournamentType, road, stageLooks, onEventAvailable, onEventUnlockBelow48h,
               onEventUnlockAbove48h);
    }

protected:
    void OnInitialize() override;
    void Unlock() override { StartTask(UnlockSequence()); }

private:
    void HandlePalette(const EventColourPalette& palette);
    void LoadState();
    void GatherTournamentInfo();
    Task UnlockSequence();
    void ShowUnlocked();
    void SetUnlocked();
    void SelectIsland();
    Task CountDownToStart();
    void ForceEventTime();

    std::string stageName = "EventStage_1";
    TournamentType tournamentType = TournamentType::BossAutoSpawn;
    Ref<game::SetColor> road;
    // One is shown: they take turns with the stage types.
    std::vector<Ref<Object>> stageLooks;
    // Shown while the event lies ahead.
    Ref<Object> lockedWindow;
    Ref<SetTextCore> txtTimer;
    BoolEvent onEventAvailable;
    Event<> onEventUnlockBelow48h;
    Event<> onEventUnlockAbove48h;

    std::optional<TournamentState> tournamentState;
    int eventCount = 1;
    DateTime startTime = DateTime::Min();
    DateTime endTime = DateTime::Max();
    std::string objective;
    bool canForceEventTime = false;
};

}  // namespace game
