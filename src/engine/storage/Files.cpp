#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 16 * 1024;

void WriteNewFile(const fs::path& path, std::string_view bytes, Durability durability) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsValid()) throw StorageError("create", path, errno);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) throw StorageError("write", path, errno);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (durability == Durability::Synced && fsync(file.Get()) != 0) throw StorageError("write", path, errno);
}

// Links rather than renames, so that there is no instant without the file itself. The spare is only a second
// line of defence, so failing to make it does not stop the write.
void KeepSpare(const fs::path& file, const fs::path& spare) {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    fs::remove(spare, error);
    fs::create_hard_link(file, spare, error);
    if (error) fs::copy_file(file, spare, error);
}

// Some file systems cannot sync a folder, and the rename has happened either way.
void SyncFolderOf(const fs::path& file) {
    const FileDescriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsValid()) fsync(folder.Get());
}

}  // namespace

StorageError::StorageError(std::string_view action, const fs::path& path, int errorNumber)
    : std::runtime_error(
          fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(errorNumber))) {}

std::optional<std::string> ReadFile(const fs::path& file) {
    const FileDescriptor in(file, O_RDONLY);
    if (!in.IsValid()) return std::nullopt;
    std::string bytes;
    std::array<char, kReadChunk> chunk;
    for (;;) {
        const ssize_t count = read(in.Get(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, Durability durability,
                         const fs::path& keepOldAs) {
    const fs::path temporary = file.string() + ".tmp";
    try {
        WriteNewFile(temporary, bytes, durability);
        if (!keepOldAs.empty()) KeepSpare(file, keepOldAs);
        if (rename(temporary.c_str(), file.c_str()) != 0) throw StorageError("replace", file, errno);
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        throw;
    }
    if (durability == Durability::Synced) SyncFolderOf(file);
}

FileDescriptor::FileDescriptor(const fs::path& path, int openFlags)
    : number(open(path.c_str(), openFlags | O_CLOEXEC, kFileMode)) {}

FileDescriptor::~FileDescriptor() {
    if (IsValid()) close(number);
}

}  // namespace engine
