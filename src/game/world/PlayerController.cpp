/*
 * Keeps the player's profile in one record and tracks whether it needs writing. Changes go through
 * Change(), which marks the record dirty, and a save writes only a record that is both loaded and
 * dirty. Chests pass through a queue of names: adding appends one, grabbing looks up the front one
 * without removing it, and consuming removes it and counts the opening. A name that matches no
 * chest moves to a separate list.
 */
#include "game/world/PlayerController.h"

#include "game/base/persistence/ISaveController.h"
#include "game/base/persistence/SavedCounter.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/cards/chests/LootBoxData.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/world/tournament/NameGenerator.h"

namespace game {

REGISTER(PlayerController);

namespace {

using Names = PlayerController::PlayerState::Names;

// Creates the list on first use. It does not mark the record dirty, so callers go through Change()
// first.
void Append(Names& names, std::string_view name) {
    if (!names) names.emplace();
    names->emplace_back(name);
}

void RemoveAll(std::string& text, std::string_view part) {
    // The search resumes at the same index, because erasing has moved the rest of the text there.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// The suffix lets a plain name in the queue record that its chest is timed. GrabLootbox strips it
// before the lookup.
std::string QueuedName(std::string name, bool timed) {
    return timed ? name.append(LootboxDefinition::TimedBoxSuffix) : name;
}

}  // namespace

void PlayerController::OnInitialize() {
    controllers->gameSettings->lootboxes->giftBox->rerollAllowed = true;
    LoadState();
}

void PlayerController::LoadState() {
    controllers->save->GetObject(SAVE_PlayerID, state, PlayerState{});
    state.wave = ClampSavedCounter(state.wave);
    state.bossCounter = ClampSavedCounter(state.bossCounter);
    loaded = true;
    // Cleared before the name check, so that a newly generated name still marks the record for
    // saving.
    dirty = false;
    if (Username().empty())
        Change().username = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::DefaultPlayer, true);
}

void PlayerController::Save(ISaveController& store) {
    // The mark is cleared only once loading has happened, so a record that was never loaded cannot
    // overwrite the stored one.
    if (!loaded || !std::exchange(dirty, false)) return;
    store.SetObject(SAVE_PlayerID, state);
}

void PlayerController::SaveState(bool force) {
    // Forcing writes the record even when nothing has changed.
    if (force && loaded) dirty = true;
    Save();
}

void PlayerController::SetName(std::string userName) {
    Change().username = std::move(userName);
    state.hasSetUsername = true;
}

void PlayerController::SetWave(int wave) {
    // An equal value causes no save.
    if (state.wave != wave) Change().wave = wave;
}

void PlayerController::CompleteTournament() {
    Analytics::LogTournamentsPlayed(++Change().eventsPlayed);
}

void PlayerController::AddLootboxName(std::string_view name) {
    if (!name.empty()) Append(Change().lootboxes, name);
}

void PlayerController::AddLootbox(LootBoxType type) {
    switch (type) {
        case LootBoxType::Beginner:
        case LootBoxType::Intermediate:
        case LootBoxType::Master:
            // When the settings have no chest for the type, nothing is queued.
            if (const auto lootbox = controllers->gameSettings->GetGenericLootbox(type)) AddLootboxName(lootbox->name);
            return;
        case LootBoxType::Gift: return AddLootboxName(controllers->gameSettings->lootboxes->giftBox->name);
        case LootBoxType::Boss_Defeated:
            return AddLootboxName(controllers->gameSettings->lootboxes->bossDefeatedBox->name);
        case LootBoxType::Level_up:
            return Log::Error("Level up boxes are controlled via the Achievement system, not manually added");
        default: return Log::Error("Missing implementation for lootboxtype: " + EnumText(type));
    }
}

void PlayerController::AddLootboxTimed(LootBoxType type) {
    if (type == LootBoxType::Gift)
        AddLootboxName(QueuedName(controllers->gameSettings->lootboxes->giftBox->name, true));
}

std::shared_ptr<LootboxDefinition> PlayerController::GrabLootbox() {
    if (!HasLootboxToOpen()) return nullptr;
    std::string name = state.lootboxes->front();
    const bool timed = name.ends_with(LootboxDefinition::TimedBoxSuffix);
    if (timed) RemoveAll(name, LootboxDefinition::TimedBoxSuffix);

    LootBoxData& catalogue = *controllers->gameSettings->lootboxes;
    if (std::shared_ptr<LootboxDefinition> lootbox = catalogue.FindBox(name)) {
        // Until a chest of this type has been counted as opened, FirstBox decides which one is
        // handed out.
        if (!state.boxesOpenend.Contains(lootbox->boxType)) lootbox = catalogue.FirstBox(lootbox);
        // Carried on the chest so that CountAsOpened can rebuild the queued name with its suffix.
        lootbox->isTimed = timed;
        return lootbox;
    }
    // The queue stays, empty or not: only claiming the last chest drops it.
    RemoveFirst(*Change().lootboxes, state.lootboxes->front());
    // Stored without the timed suffix, which has been stripped by now.
    Append(state.invalidBoxes, name);
    Log::Error("Could not find a valid box for: " + name);
    return nullptr;
}

bool PlayerController::ConsumeLootbox(const LootboxDefinition& chest) {
    const bool wasQueued = CountAsOpened(chest);
    // The wait for the next gift depends on the count.
    if (chest.boxType == LootBoxType::Gift) controllers->run.OnFreeLootbox(chest);
    // Tells whether a queue existed, not whether this chest was in it.
    return wasQueued;
}

void PlayerController::MarkCorruptedBox(const LootboxDefinition& chest) {
    // A corrupted chest still leaves the queue and counts as opened, so it does not hold up those
    // behind it.
    if (CountAsOpened(chest)) Append(state.corruptedBoxes, chest.name);
}

bool PlayerController::CountAsOpened(const LootboxDefinition& lootbox) {
    // Without a queue nothing is counted, so consuming the last chest a second time has no effect
    // on the totals.
    if (!state.lootboxes) return false;
    Dequeue(QueuedName(lootbox.name, lootbox.isTimed));
    ++state.boxesOpenend[lootbox.boxType];
    return true;
}

void PlayerController::RemoveFirst(std::vector<std::string>& queue, std::string name) {
    // Removes a single match: with two gift chests queued, opening one leaves the other. An absent
    // name changes nothing.
    if (const auto found = std::find(queue.begin(), queue.end(), name); found != queue.end()) queue.erase(found);
}

void PlayerController::Dequeue(const std::string& name) {
    RemoveFirst(*Change().lootboxes, name);
    if (state.lootboxes->empty()) state.lootboxes.reset();
}

int PlayerController::GetBoxCount(LootBoxType type) const {
    // A type that was never opened has no entry and counts as 0.
    const int* count = state.boxesOpenend.Find(type);
    return count ? *count : 0;
}

int PlayerController::TotalBoxesOpened() const {
    int total = 0;
    for (const auto& entry : state.boxesOpenend) total += entry.second;
    return total;
}

void PlayerController::SetAutoMergeWithRV(bool value) {
    if (state.autoMergeWithRV != value) Change().autoMergeWithRV = value;
}

void PlayerController::AddAutoMergeTime(DateTime now, TimeSpan add, bool fromRV) {
    // A grant from another source leaves an earlier true in place.
    if (fromRV) SetAutoMergeWithRV(true);
    // Extends from the later of the two times. At 11:50, adding 30 minutes to an end of 12:00
    // gives 12:30, while an end of 11:00 has passed and gives 12:20.
    Change().autoMergeUntil = std::max(state.autoMergeUntil, now) + add;
    // Started after the new end time is in the record.
    controllers->autoMerging->StartAutoMerging();
}

}  // namespace game
