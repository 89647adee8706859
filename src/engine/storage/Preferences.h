#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/Files.h"

namespace engine {

// The typed values that outlive a run, kept in preferences.xml in the data folder. The file is always replaced
// whole, so a crash at any instant leaves either the old values or the new ones. If it cannot be read, it is
// set aside and the previous good file takes its place.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Loads what the folder holds. Trouble is logged, never thrown.
    explicit Preferences(std::filesystem::path folder, Durability durability = Durability::Synced);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // A key that is missing, or that holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks for a write. It waits for the end of the frame, so that what one frame changed is stored together.
    void Flush() { writeRequested = true; }

    // Both return false when a write failed. It has been logged, and the next flush tries again.
    bool WriteIfRequested();
    bool WriteIfChanged();

    // Keeps a text that its owner cannot read in a file of its own, before the owner overwrites it.
    // Returns false, with an error line, when it could not be kept.
    bool SetAside(std::string_view name, std::string_view text) const;

    const std::filesystem::path& Folder() const { return folder; }

private:
    void Set(std::string_view key, Value value);
    void Load();
    bool LoadFrom(const std::filesystem::path& file);
    void MoveUnreadableFilesAside();

    std::filesystem::path folder;
    Durability durability;
    Values values;
    // Nothing is written while one of these is still in the way.
    std::vector<std::filesystem::path> unreadableFiles;
    bool changed = false;
    bool writeRequested = false;
};

}  // namespace engine
