#pragma once

#include <filesystem>

#include "game/Prelude.h"
#include "game/base/AppBehaviour.h"
#include "game/base/persistence/SerializableDictionary.h"

namespace game {

// A developer's snapshots of the save: files that hold chosen keys of both stores and a note, compressed but
// not encrypted. A slot is a file's place in the latest listing.
class SaveSlots : public AppBehaviour {
public:
    NESTED_ENUM(SaveDevices, Preferences, SaveGame);

    struct SaveEntry {
        static constexpr void Describe(auto& d) { FIELDS(d, device, key); }

        SaveDevices device = SaveDevices::SaveGame;
        std::string key;
    };

    // An empty text stands for a key that the store did not have.
    struct SlotData : SerializableDictionary<std::string, std::string> {
        static constexpr void Describe(auto& d) { FIELD(d, "info", &SlotData::note); }

        std::string note;
    };

    struct SaveSlotInspector {
        std::string filename;
        std::string saveInfo;
    };

    // Made when missing.
    static std::filesystem::path StorageLocation();
    void OpenStorageLocation();

    void RefreshSlotsList();
    const std::vector<SaveSlotInspector>& Savegames() const { return savegames; }
    int SlotCount() const { return static_cast<int>(savegames.size()); }
    int NextOpenSlot() const { return SlotCount(); }

    // A slot that exists keeps its file's name. These answer whether they did anything.
    bool SaveSlotData(int slot, bool overwrite);
    bool LoadSlotData(int slot, bool reloadScene);
    bool LoadState(std::string_view fileBytes, bool reloadScene = true);
    // For a snapshot outside the folder, such as one attached to a bug report.
    bool LoadFileFromAsset(const std::filesystem::path& file);
    // The listing stays as it is until the next refresh.
    void DeleteSlot(int slot);
    void ReplaceNoteInfo(int slot, const std::string& text);

    void Check() const;
    static constexpr void Describe(auto& d) {
        AppBehaviour::Describe(d);
        FIELDS(d, saveSlotEntries);
        OPERATIONS(d, OpenStorageLocation);
    }
    APP_PARTS(prefs, save, app);
    // The battle, for the snapshot's name and note and to write it first.
    HUB_PARTS(run, playerController, stageActive, cardController);

private:
    void SelfAssign(AppController& controller) override;

    bool IsListed(int slot) const { return slot >= 0 && slot < SlotCount(); }
    ISaveController& Store(SaveDevices device) const;
    std::string NewFileName() const;
    std::string NewNote() const;
    bool HandleSaveSlotData(const std::string& filename, const SlotData& data, bool overwrite);
    void HandleLoadedData(const SlotData& data, bool reloadScene);

    std::vector<SaveEntry> saveSlotEntries;
    std::vector<SaveSlotInspector> savegames;
};

}  // namespace game
