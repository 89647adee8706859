#pragma once

#include <filesystem>

namespace engine {

// A new, empty folder that is removed with all it holds when this object dies.
class TemporaryFolder {
public:
    // Throws StorageError.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace engine
