/*
 * Copies a configured list of keys out of two stores into one compressed file, and writes them
 * back on request. Saving runs from the live stores through a SlotData to disk and then into the
 * listing; loading runs the other way and can restart the scene. Slot numbers are indexes into the
 * listing, so they hold only until the next refresh, which callers need to run before existing
 * files can be addressed.
 */
#include "game/persistence/snapshots/SaveSlots.h"

#include <set>
#include "engine/storage/Files.h"
#include "game/base/BaseGameController.h"
#include "game/base/developer/FileSystem.h"
#include "game/battle/stage/StageScript.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/app/AppController.h"
#include "game/persistence/CustomSaveHandler.h"
#include "game/world/PlayerController.h"
#include "platform/Services.h"

namespace game {

REGISTER(SaveSlots);

namespace {

// Shared by writing and reading, which must agree on the layers or existing files no longer open.
const SerializationExtensions::Layers kFileLayers{.compressed = true};

std::optional<SaveSlots::SlotData> Unpack(std::string_view bytes) {
    SaveSlots::SlotData data;
    const auto result = SerializationExtensions::DeserializeFromByteArray(bytes, ValueOf(data), kFileLayers);
    // A partial result passes, so the entries before a fault can still be restored.
    if (result == XmlUtility::ReadResult::Unreadable) return std::nullopt;
    return data;
}

std::string ReadSnapshot(const std::string& filename) {
    return engine::ReadFile(SaveSlots::StorageLocation() / filename).value_or("");
}

std::string StageLabel(const StageScript& stage) {
    if (!stage.IsEventStage()) return std::to_string(stage.StageNumber());
    const std::string& name = stage.StageName();
    // With exactly one underscore the part after it is the label: "event_winter" gives "winter",
    // while "winter" and "event_winter_two" both give "unk".
    return std::count(name.begin(), name.end(), '_') == 1 ? name.substr(name.find('_') + 1) : "unk";
}

}  // namespace

void SaveSlots::SelfAssign(AppController& controller) {
    controller.Register(*this);
}

// A snapshot is keyed by the key alone, without its device, so the same key listed for both stores
// would leave room for only one value.
void SaveSlots::Check() const {
    std::set<std::string_view> keys;
    for (const SaveEntry& entry : saveSlotEntries)
        Require(keys.insert(entry.key).second, entry.key + " is listed twice");
}

std::filesystem::path SaveSlots::StorageLocation() {
    std::filesystem::path folder = platform::Get().app.dataFolder / "SaveSlots";
    create_directories(folder);
    return folder;
}

void SaveSlots::OpenStorageLocation() {
    FileSystem::OpenFileExplorer(StorageLocation());
}

ISaveController& SaveSlots::Store(SaveDevices device) const {
    return *(device == SaveDevices::Preferences ? appScene->prefs : appScene->save);
}

void SaveSlots::RefreshSlotsList() {
    // Directory order is unspecified, and the sorted set makes slot numbers repeatable. Generated
    // names begin with the time, year first, so they sort from oldest to newest.
    std::set<std::string> filenames;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(StorageLocation()))
        if (entry.path().extension() == ".dat") filenames.insert(entry.path().filename());

    savegames.clear();
    // A file that cannot be unpacked gets no slot, so the numbers run without gaps over the
    // readable ones.
    for (const std::string& filename : filenames)
        if (const std::optional<SlotData> data = Unpack(ReadSnapshot(filename)))
            savegames.push_back({filename, data->note});
}

std::string SaveSlots::NewFileName() const {
    return Format("{0}_S{1}_W{2}.dat", Time::LocalNow().ToString("yyMMddHHmmss"),
                  StageScript::GetStageNumber(controllers->playerController->CurrentStage()),
                  controllers->stageActive->WaveAllOneBased());
}

std::string SaveSlots::NewNote() const {
    const auto hub = *controllers;
    const auto owned = [&](CardRarity rarity) { return hub.cardController->CalculateRarityCount(rarity); };
    return Format("v{0}\nStage: {1}, inv: {2}, wave: {3}\nCREL: {4},{5},{6},{7}\n", platform::Get().app.version,
                  StageLabel(*hub.stageActive), hub.stageActive->Invasion(), hub.stageActive->WaveAllOneBased(),
                  owned(CardRarity::Common), owned(CardRarity::Rare), owned(CardRarity::Epic),
                  owned(CardRarity::Legendary));
}

bool SaveSlots::SaveSlotData(int slot, bool overwrite) {
    // Without a running game there is nothing to name or describe the snapshot with.
    if (slot < 0 || !controllers) return false;
    // So that the values are as new as the note.
    controllers->run.SaveAll();
    SlotData data;
    // Text is copied, a missing key is recorded as empty so that loading deletes it, and a value
    // that is not text is left out so that loading does not touch it.
    for (const SaveEntry& entry : saveSlotEntries) {
        const ISaveController& store = Store(entry.device);
        // A number among the preferences reads as no text, and restoring that would delete it.
        if (store.HasText(entry.key) || !store.HasKey(entry.key)) data[entry.key] = store.GetString(entry.key);
    }
    data.note = NewNote();
    // With three slots listed, 0 to 2 reuse their files and 3 or above starts a new one.
    return HandleSaveSlotData(IsListed(slot) ? savegames[slot].filename : NewFileName(), data, overwrite);
}

bool SaveSlots::HandleSaveSlotData(const std::string& filename, const SlotData& data, bool overwrite) {
    const std::filesystem::path file = StorageLocation() / filename;
    if (!overwrite && exists(file)) return false;
    if (!SerializationExtensions::SerializeToFile(ValueOf(data), file, kFileLayers)) return false;

    // Matched by name, not by slot: a new name can equal a listed one when two saves fall in the
    // same second, and that row is then updated instead of doubled. The listing changes only after
    // the file has been written.
    const auto listed = std::find_if(savegames.begin(), savegames.end(),
                                     [&](const SaveSlotInspector& each) { return each.filename == filename; });
    if (listed == savegames.end())
        savegames.push_back({filename, data.note});
    else
        listed->saveInfo = data.note;
    return true;
}

bool SaveSlots::LoadSlotData(int slot, bool reloadScene) {
    return IsListed(slot) && LoadState(ReadSnapshot(savegames[slot].filename), reloadScene);
}

bool SaveSlots::LoadFileFromAsset(const std::filesystem::path& file) {
    return LoadState(engine::ReadFile(file).value_or(""));
}

bool SaveSlots::LoadState(std::string_view fileBytes, bool reloadScene) {
    const std::optional<SlotData> data = Unpack(fileBytes);
    if (!data) return false;
    // Another kind of store makes the cast null and skips this. It comes before the restored
    // values go in, so whatever those writes do to the flag stands.
    if (auto* store = dynamic_cast<CustomSaveHandler*>(&*appScene->save)) store->ResetChangeFlag();
    HandleLoadedData(*data, reloadScene);
    return true;
}

void SaveSlots::HandleLoadedData(const SlotData& data, bool reloadScene) {
    // The configured entries drive the loop, so keys found only in the file are ignored, and
    // configured keys the file lacks keep their current values.
    for (const SaveEntry& entry : saveSlotEntries) {
        const std::string* value = data.Find(entry.key);
        if (!value) continue;
        ISaveController& store = Store(entry.device);
        if (value->empty()) {
            store.DeleteKey(entry.key);
            continue;
        }
        store.SetString(entry.key, *value);
        Log::Info(Format("On {0} Set {1}, to {2}", store.Name(), entry.key, *value));
    }
    appScene->app->Save();
    if (!reloadScene) return;

    // The running battle predates the restored values and could write its own state over them
    // during the reload, so its saving is blocked first.
    if (controllers) controllers->run.BlockSaving();
    appScene->app->HandleReload();
    Log::Info("Loading done");
    Scenes::Load(Scenes::ActiveName());
}

void SaveSlots::DeleteSlot(int slot) {
    if (IsListed(slot)) remove(StorageLocation() / savegames[slot].filename);
}

void SaveSlots::ReplaceNoteInfo(int slot, const std::string& text) {
    if (!IsListed(slot)) return;
    // The listing holds only the note, so the file is read again to carry its entries over into
    // the rewritten one.
    std::optional<SlotData> data = Unpack(ReadSnapshot(savegames[slot].filename));
    if (!data || data->note == text) return;
    data->note = text;
    HandleSaveSlotData(savegames[slot].filename, *data, true);
}

}  // namespace game
