#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/Files.h"

namespace engine {

// The folder that holds the player's data, claimed for as long as this object lives. Two copies of a game
// would overwrite each other's saves, so the second is refused. The system lifts the claim when the process
// dies, however it dies.
class DataFolder {
public:
    // `name` under the XDG data folder. Throws StorageError when the environment names no home, or only a relative one.
    static std::filesystem::path DefaultPath(std::string_view name);

    // Creates the folder if need be. Throws StorageError when it cannot be written, or is already claimed.
    explicit DataFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    FileDescriptor lock;
};

}  // namespace engine
