#pragma once

#include "engine/storage/Preferences.h"
#include "game/persistence/CustomSaveHandler.h"

namespace soak {

constexpr const char* kSaveFileName = "preferences.xml";

// A data folder's save, unpacked so that it can be read and altered without the game.
struct SaveFile {
    // Throws when the save is not whole. Another name reads one of the save's backups.
    explicit SaveFile(const std::filesystem::path& folder, const std::filesystem::path& name = kSaveFileName);

    // The bytes of the file.
    std::string Pack() const;

    engine::Preferences::Values preferences;
    game::CustomSaveHandler::Entries entries;
};

// The game's own. The first call must come while no game is running.
const game::SaveSettings& GetSaveSettings();

// Nothing for an entry that is not a record.
std::optional<std::string> RecordXml(const std::string& entry);

}  // namespace soak
