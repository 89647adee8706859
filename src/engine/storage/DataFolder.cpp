#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

fs::path Created(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw StorageError("create the data folder", folder, error.value());
    return folder;
}

// The lock opens wherever it was left before, even in a folder that can no longer be written, where every save
// would fail.
void ExpectWritable(const fs::path& folder) {
    const fs::path probe = folder / "lock.tmp";
    std::error_code ignored;
    {
        const FileDescriptor file = CreateNewFile(probe, O_WRONLY);
        if (!file.IsValid()) throw StorageError("write to the data folder", folder, errno);
    }
    fs::remove(probe, ignored);
}

}  // namespace

fs::path DataFolder::DefaultPath(std::string_view name) {
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    // A relative folder would depend on where the game was started from.
    if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share" / name;
    throw StorageError("cannot find a data folder: neither XDG_DATA_HOME nor HOME names an absolute folder");
}

DataFolder::DataFolder(const fs::path& folder)
    : path(Created(folder)), lock(OpenUnlinked(path / "lock", O_RDWR | O_CREAT)) {
    if (!lock.IsValid()) throw StorageError("write to the data folder", path, errno);
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw StorageError("another copy of the game is already using " + path.string());
        throw StorageError("lock the data folder", path, errno);
    }
    ExpectWritable(path);
}

}  // namespace engine
