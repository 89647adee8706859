#pragma once

#include "game/Prelude.h"
#include "game/base/persistence/ISaveController.h"
#include "game/base/persistence/SerializableDictionary.h"
#include "game/persistence/SaveSettings.h"

namespace game {

// The store of the player's progress: one dictionary of texts, kept in memory and packed whole into one
// preference by Save. Save does not flush the preferences; the application controller's Save does.
class CustomSaveHandler : public ISaveController {
public:
    using Entries = SerializableDictionary<std::string, std::string>;

    void Initialize() override;
    // Writes only when something was set since the last write.
    void Save() override;
    // These two save at once.
    void DeleteAll() override;
    void DeleteKey(std::string_view key) override;
    bool HasKey(std::string_view key) const override { return data && data->Contains(key); }

    float GetFloat(std::string_view key, float defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetFloat(std::string_view key, float value) override { SetNumber(key, value); }
    void SetInt(std::string_view key, int value) override { SetNumber(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Change(key) = value; }

    void ResetChangeFlag() { change = false; }
    void DeleteCompletely();

    static constexpr void Describe(auto& d) {
        ISaveController::Describe(d);
        REQUIRED_FIELDS(d, settings);
        FIELDS(d, saveOnQuit);
    }

private:
    void OnDestroy() override;
    void Load();
    // Every record is held to the checks on load, not only those that this run reads.
    void CheckRecords();
    // Holds the key's record, if it is of a kind that the save knows, to the checks on load: one with a field that
    // fails is kept aside and stored mended at once, whether or not anything reads it in this run.
    void CheckRecord(std::string_view key);
    // Puts back the key's record from the newest older generation of the preferences that holds it whole, once its
    // text here turned out not to be a record at all.
    void RestoreRecord(std::string_view key, const std::string& damaged);
    // False while a damaged text could not be put in a file of its own.
    bool SetDamagedTextAside();
    // The entry's text, which is about to be replaced.
    std::string& Change(std::string_view key);
    void SetNumber(std::string_view key, Number number);
    std::string_view NumberText(std::string_view key) const;
    // Gives the numbers set since they were last written their texts.
    void WritePendingNumbers() const;

    std::shared_ptr<SaveSettings> settings;
    bool saveOnQuit = true;

    SerializationExtensions::Layers layers;
    // Empty until Initialize. A number's text is written when it is read or saved, as some are set every frame.
    mutable std::optional<Entries> data;
    struct PendingNumber {
        std::string key;
        Number number;
        bool due;
    };
    mutable std::vector<PendingNumber> pendingNumbers;
    std::string damagedText;
    bool change = false;
};

}  // namespace game
