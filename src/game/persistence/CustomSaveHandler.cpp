/*
 * Holds the savegame in memory as texts by key, and packs them all into one Base64 text in the
 * preferences. Initialize must come first, because it fetches the layers and fills data. Loading
 * checks the records and sets damaged text aside before it can be overwritten. Changes raise a
 * flag, without which Save writes nothing. Numbers wait in a list of their own and become text
 * when something is read or saved.
 */
#include "game/persistence/CustomSaveHandler.h"

#include "engine/storage/Preferences.h"
#include "game/base/DevLog.h"
#include "game/base/persistence/format/Base64.h"
#include "game/base/persistence/format/XmlValues.h"
#include "game/persistence/SavedRecords.h"

namespace game {

REGISTER(CustomSaveHandler);

namespace {

// The text is still in Base64, just as an entry stores it, so it can be put back unchanged. The
// file is there for the log.
struct WholeRecord {
    std::string text;
    std::filesystem::path file;
};

// The key's record in the newest older generation whose store reads and where the record reads whole.
std::optional<WholeRecord> FindWholeRecord(const Preferences& preferences, std::string_view key,
                                           const std::string& storeKey, const SerializationExtensions::Layers& layers,
                                           const XmlUtility::ReadOptions& checks) {
    // Discards log messages until the function returns, since failed reads are expected while
    // searching.
    const Log::Capture silence([](Log::Level, std::string_view) {});
    for (const auto& [file, values] : preferences.OlderGenerations()) {
        const auto found = values.find(storeKey);
        const std::string* packed = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
        CustomSaveHandler::Entries entries;
        // Only an unreadable store is passed over. One that reads in part may still hold this
        // record, which itself must read completely to be taken.
        if (!packed || SerializationExtensions::DeserializeFromBase64(*packed, ValueOf(entries), layers) ==
                           XmlUtility::ReadResult::Unreadable)
            continue;
        const std::string* text = entries.Find(key);
        const std::optional<std::string> xml = text ? Base64::Decode(*text) : std::nullopt;
        if (xml && SavedRecords::Read(*xml, checks).result == XmlUtility::ReadResult::Complete)
            return WholeRecord{*text, file};
    }
    return std::nullopt;
}

}  // namespace

void CustomSaveHandler::Initialize() {
    layers = settings->GetLayers();
    Load();
}

void CustomSaveHandler::Load() {
    using XmlUtility::ReadResult;
    // Whatever was in memory goes, pending numbers included, so changes not yet saved are lost on
    // a reload.
    data.emplace();
    pendingNumbers.clear();
    std::string text = Engine::Current().GetPreferences().GetString(settings->SaveStats);
    if (text.empty()) return;
    const ReadResult result = SerializationExtensions::DeserializeFromBase64(text, ValueOf(*data), layers);
    if (result != ReadResult::Complete) {
        DevLog::LogError(this, "Savegame error: the stored text is damaged or was written with another key");
        // The text is kept in a member because setting it aside can fail; Save then tries again.
        // Entries that could be read stay in data and are checked below.
        damagedText = std::move(text);
        SetDamagedTextAside();
    }
    CheckRecords();
}

void CustomSaveHandler::CheckRecords() {
    std::vector<std::string> keys;
    // The keys are copied because checking a record can change data, which would upset a loop
    // running over it.
    for (const auto& entry : *data) keys.push_back(entry.first);
    for (const std::string& key : keys) CheckRecord(key);
}

void CustomSaveHandler::CheckRecord(std::string_view key) {
    const std::string text = GetString(key, {});
    const std::optional<std::string> xml = Base64::Decode(text);
    // Entries that are not Base64 are no records. Plain text such as "1234" does decode, so the
    // reading's kind must tell as well.
    if (!xml) return;
    const SavedRecords::Reading reading = SavedRecords::Read(*xml, LoadChecks(nullptr));
    // A record of a known kind that does not even parse is damage, which an older save may not share.
    if (reading.kind && reading.result == XmlUtility::ReadResult::Unreadable) return RestoreRecord(key, text);
    // A sound record stays as it was written.
    if (reading.result != XmlUtility::ReadResult::Partial) return;
    const std::shared_ptr<void> record = reading.kind->make();
    ReadRecord(key, {record.get(), reading.kind});
}

void CustomSaveHandler::RestoreRecord(std::string_view key, const std::string& damaged) {
    Preferences& preferences = Engine::Current().GetPreferences();
    // The damaged text is put away before the restored one replaces it.
    preferences.SetAside(key, damaged);
    const std::optional<WholeRecord> whole =
        FindWholeRecord(preferences, key, settings->SaveStats, layers, LoadChecks(nullptr));
    if (!whole) {
        DevLog::LogError(this, "[Save] {0} could not be read, and no older save holds it whole: it starts afresh", key);
        return;
    }
    DevLog::LogError(this, "[Save] {0} could not be read, and was restored from {1}", key, whole->file.string());
    // Change raises the flag, so the next Save writes the restored record.
    Change(key) = whole->text;
}

bool CustomSaveHandler::SetDamagedTextAside() {
    if (!damagedText.empty() && Engine::Current().GetPreferences().SetAside(settings->SaveStats, damagedText))
        damagedText.clear();
    // True means that no damaged text is waiting, either because there was none or because it has
    // now been stored.
    return damagedText.empty();
}

void CustomSaveHandler::Save() {
    // While damaged text cannot be set aside, nothing is written over it. The flag stays up, so a
    // later Save tries again.
    if (!change || !SetDamagedTextAside()) return;
    WritePendingNumbers();
    const std::string text = SerializationExtensions::SerializeToBase64(ValueOf(data.value()), layers);
    // If packing yields nothing, the stored text stays as it was and the change remains due.
    if (text.empty()) return;
    Engine::Current().GetPreferences().SetString(settings->SaveStats, text);
    change = false;
}

void CustomSaveHandler::DeleteAll() {
    // Loading first makes sure that data exists, and sets a damaged store aside before the empty
    // one replaces it.
    Initialize();
    data->clear();
    pendingNumbers.clear();
    change = true;
    Save();
}

void CustomSaveHandler::DeleteKey(std::string_view key) {
    // A pending number left behind would bring the entry back at the next read or save.
    std::erase_if(pendingNumbers, [key](const PendingNumber& each) { return each.key == key; });
    if (!data.value().Remove(key)) return;
    change = true;
    Save();
}

void CustomSaveHandler::DeleteCompletely() {
    // Removes the stored text but not the entries in memory, so a later Save with a change due
    // writes them again.
    Engine::Current().GetPreferences().DeleteKey(settings->SaveStats);
}

void CustomSaveHandler::OnDestroy() {
    if (saveOnQuit) Save();
}

std::string_view CustomSaveHandler::NumberText(std::string_view key) const {
    // A number set a moment ago is still pending, and without this step the old text would be
    // read.
    WritePendingNumbers();
    const std::string* text = data.value().Find(key);
    return text ? XmlValues::Trimmed(*text) : std::string_view();
}

float CustomSaveHandler::GetFloat(std::string_view key, float defaultValue) const {
    // No stored timer or rate is infinite or no number; such a value is damaged.
    const std::optional<float> number = ParseFloat(NumberText(key));
    return number && std::isfinite(*number) ? *number : defaultValue;
}

int CustomSaveHandler::GetInt(std::string_view key, int defaultValue) const {
    return ParseInt(NumberText(key)).value_or(defaultValue);
}

std::string CustomSaveHandler::GetString(std::string_view key, std::string_view defaultValue) const {
    WritePendingNumbers();
    const std::string* text = data.value().Find(key);
    return text ? *text : std::string(defaultValue);
}

std::string& CustomSaveHandler::Change(std::string_view key) {
    // Whatever replaces a pending number outlasts it.
    for (PendingNumber& each : pendingNumbers)
        if (each.key == key) each.due = false;
    // Looking the key up first means that a string is built from it only for a new entry. The
    // caller fills the returned text in place.
    std::string* text = data.value().Find(key);
    change = true;
    return text ? *text : (*data)[std::string(key)];
}

void CustomSaveHandler::SetNumber(std::string_view key, Number number) {
    for (PendingNumber& each : pendingNumbers) {
        if (each.key != key) continue;
        // Setting 1, 2 and 3 in turn only replaces the number, and the next read or save formats
        // just the 3.
        each.number = number;
        each.due = change = true;
        return;
    }
    // This creates the entry at once, so that DeleteKey finds it. It must come before the number
    // joins the list, because Change cancels any pending number for the key.
    Change(key).clear();
    pendingNumbers.push_back({std::string(key), number, true});
}

void CustomSaveHandler::WritePendingNumbers() const {
    for (PendingNumber& each : pendingNumbers) {
        // Testing and clearing the mark in one step means that a number is written once. The place
        // in the list stays for the next SetNumber.
        if (!std::exchange(each.due, false)) continue;
        std::string* text = data.value().Find(each.key);
        std::string& written = text ? *text : (*data)[each.key];
        // The number is appended, so without clearing, 12 after an old "5" would read as "512".
        written.clear();
        AppendNumber(written, each.number);
    }
}

}  // namespace game
