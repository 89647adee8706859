#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/storage/Files.h"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    if (error) throw StorageError("cannot find the temporary folder: " + error.message());
    std::string name = parent / "scratch-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw StorageError("create a folder in", parent, errno);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
