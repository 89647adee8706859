#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/cards/LootBoxResult.h"
#include "game/base/identity/CardIDFwd.h"
#include "game/base/identity/LootBoxType.h"
#include "game/base/interfaces/ITournamentPlayer.h"
#include "game/base/persistence/SaveMarks.h"
#include "game/base/persistence/SerializableDictionary.h"

namespace game {

class LootboxDefinition;

// The player's profile: the name, the stage and wave reached, a few counters, and the queue of chests
// waiting to be opened. The queue holds names, so that it survives changes to the chests themselves.
class PlayerController : public GameBehaviour, public ITournamentPlayer {
public:
    HUB_PARTS(autoMerging, run, save, gameSettings);
    static constexpr std::string_view SAVE_PlayerID = "PlayerState";

    // The world map reads and writes this record too.
    struct PlayerState {
        using LootboxCounter = SerializableDictionary<LootBoxType, int>;
        using Names = std::optional<std::vector<std::string>>;

        static constexpr void Describe(auto& d) {
            FIELDS(d, username, hasSetUsername, wave, bossCounter, eventsPlayed, hasForcedFirstEvent, currentStage,
                   eventStage, autoMergeUntil, autoMergeWithRV, boxesOpenend, lootboxes, invalidBoxes, corruptedBoxes,
                   opening, openingResult, lossPercentageCount, lossPercentageCountEvent);
        }

        std::optional<std::string> username;
        bool hasSetUsername = false;
        // Across all islands, counted from 0.
        int wave = 0;
        int bossCounter = 0;
        std::uint32_t eventsPlayed = 0;
        bool hasForcedFirstEvent = false;
        std::string currentStage = "Stage_1";
        std::optional<std::string> eventStage;
        DateTime autoMergeUntil;
        bool autoMergeWithRV = false;
        LootboxCounter boxesOpenend;
        // Oldest first.
        Names lootboxes;
        Names invalidBoxes;
        Names corruptedBoxes;
        // How older versions kept `openingResult`.
        std::optional<std::vector<CardID>> opening;
        std::optional<LootBoxResult> openingResult;
        int lossPercentageCount = 0;
        int lossPercentageCountEvent = 0;
    };

    bool IsRunning() const override { return GameBehaviour::IsRunning() && ValidState(); }
    bool ValidState() const { return loaded; }
    void LoadState();
    void Save(ISaveController& store);
    void Save() { Save(*controllers->save); }
    void SaveState(bool force);
    void AddSaveMarks(SaveMarks& into) const { into.push_back(&dirty); }

    std::string Username() const override { return state.username.value_or(""); }
    void SetName(std::string userName);
    bool HasSetUsername() const { return state.hasSetUsername; }

    int Wave() const { return state.wave; }
    int WaveOneBased() const { return state.wave + 1; }
    void SetWave(int wave);
    int BossesDefeated() const { return state.bossCounter; }
    void SetBossesDefeated(int count) { Change().bossCounter = count; }
    unsigned TournamentsPlayed() const override { return state.eventsPlayed; }
    void CompleteTournament() override;
    int LossPercentageCount() const { return state.lossPercentageCount; }
    void SetLossPercentageCount(int count) { Change().lossPercentageCount = count; }
    int LossPercentageCountEvent() const { return state.lossPercentageCountEvent; }
    void SetLossPercentageCountEvent(int count) { Change().lossPercentageCountEvent = count; }

    const std::string& CurrentStage() const { return state.currentStage; }
    // The event stage when the player is in one, else the current stage.
    const std::string& LoadStage() const { return state.eventStage ? *state.eventStage : state.currentStage; }
    void ClearEventStage() { Change().eventStage.reset(); }
    void SetEventStage(std::string id) { Change().eventStage = std::move(id); }

    void AddLootboxName(std::string_view name);
    void AddLootbox(LootBoxType type);
    // Only the gift chest has a timed form.
    void AddLootboxTimed(LootBoxType type);
    // The chest at the front, which stays queued until it is consumed. A name without a chest is dropped.
    std::shared_ptr<LootboxDefinition> GrabLootbox();
    bool ConsumeLootbox(const LootboxDefinition& chest);
    void MarkCorruptedBox(const LootboxDefinition& chest);
    int LootboxQueueCount() const { return state.lootboxes ? static_cast<int>(state.lootboxes->size()) : 0; }
    bool HasLootboxToOpen() const { return LootboxQueueCount() > 0; }
    const std::optional<LootBoxResult>& OpeningResult() const { return state.openingResult; }
    void SetOpeningResult(std::optional<LootBoxResult> result) { Change().openingResult = std::move(result); }
    int GetBoxCount(LootBoxType type) const;
    int GiftBoxedOpened() const { return GetBoxCount(LootBoxType::Gift); }
    int TotalBoxesOpened() const;

    DateTime AutoMergeUntil() const { return state.autoMergeUntil; }
    bool AutoMergeWithRV() const { return state.autoMergeWithRV; }
    void SetAutoMergeWithRV(bool value);
    // Time granted earlier and not yet used is kept.
    void AddAutoMergeTime(DateTime now, TimeSpan add, bool fromRV);

private:
    void OnInitialize() override;
    // The record, marked as needing a save.
    PlayerState& Change() { return dirty = true, state; }
    bool CountAsOpened(const LootboxDefinition& lootbox);
    void Dequeue(const std::string& name);
    static void RemoveFirst(std::vector<std::string>& queue, std::string name);

    PlayerState state;
    bool loaded = false;
    bool dirty = false;
};

}  // namespace game
