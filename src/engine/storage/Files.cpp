#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunk = 16 * 1024;

// A page's folder lives in memory, where a sync has nothing to wait for and returns at once: the save outlasts the
// page through the copy to the browser's storage. Each sync there is still a call out of the program (a write makes
// two, and opens and closes the folder for one of them), so none is made; the same build's playtest under node,
// which writes to the disk, keeps no save that must outlast a crash.
#ifdef __EMSCRIPTEN__
constexpr bool kSyncsMatter = false;
#else
constexpr bool kSyncsMatter = true;
#endif

void WriteNewFile(const fs::path& path, std::string_view bytes, Durability durability) {
    const FileDescriptor file = CreateNewFile(path, O_WRONLY);
    if (!file.IsValid()) throw StorageError("create", path, errno);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) throw StorageError("write", path, errno);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (kSyncsMatter && durability == Durability::Synced && fsync(file.Get()) != 0)
        throw StorageError("write", path, errno);
}

// Some file systems cannot sync a folder, and the rename has happened either way.
void SyncFolderOf(const fs::path& file) {
    const FileDescriptor folder(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsValid()) fsync(folder.Get());
}

}  // namespace

StorageError::StorageError(std::string_view action, const fs::path& path, int errorNumber)
    : std::runtime_error(
          fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(errorNumber))),
      code(errorNumber) {}

namespace {

// A page's folder lives in memory and gives no file a second name, so a link is not even tried there: each try is
// a failed call, and the copy or the move that follows it is the same either way.
#ifdef __EMSCRIPTEN__
constexpr bool kSecondNames = false;
#else
constexpr bool kSecondNames = true;
#endif

void KeepUnderName(const fs::path& from, const fs::path& to, bool mayMove) {
    std::error_code error;
    const fs::path temporary = to.string() + ".tmp";
    bool linked = false;
    if constexpr (kSecondNames) {
        fs::remove(temporary, error);
        fs::create_hard_link(from, temporary, error);
        linked = !error;
    }
    if (!linked && mayMove) {
        fs::rename(from, to, error);
        if (error) throw StorageError("keep a copy of", from, error.value());
        return;
    }
    // The copy's new file takes the temporary's name whatever lies there.
    if (!linked) {
        error.clear();
        try {
            CopyWithItsTime(from, temporary);
        } catch (const StorageError& failed) {
            error.assign(failed.Code(), std::generic_category());
        }
    }
    if (!error) fs::rename(temporary, to, error);
    const int problem = error.value();
    // A rename onto another name of the same file leaves both names; a copy that failed leaves its part.
    if (linked || problem != 0) fs::remove(temporary, error);
    if (problem != 0) throw StorageError("keep a copy of", from, problem);
}

}  // namespace

void CopyWithItsTime(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = ReadFile(from);
    if (!bytes) throw StorageError("read", from, errno != 0 ? errno : EIO);
    WriteNewFile(to, *bytes, Durability::Unsynced);
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(from, error);
    if (!error) fs::last_write_time(to, written, error);
    if (error) throw StorageError("keep the time of", from, error.value());
}

void LinkOrCopy(const fs::path& from, const fs::path& to) {
    KeepUnderName(from, to, false);
}

void LinkOrMove(const fs::path& from, const fs::path& to) {
    KeepUnderName(from, to, true);
}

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
                         const std::function<void()>& beforeReplacing) {
    const fs::path temporary = file.string() + ".tmp";
    try {
        WriteNewFile(temporary, bytes, durability);
        if (beforeReplacing) beforeReplacing();
        if (rename(temporary.c_str(), file.c_str()) != 0) throw StorageError("replace", file, errno);
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        throw;
    }
    if (kSyncsMatter && durability == Durability::Synced) SyncFolderOf(file);
}

FileDescriptor CreateNewFile(const fs::path& path, int openFlags) {
    // Mostly nothing lies there, and the first try is the only call.
    FileDescriptor created(path, openFlags | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (created.IsValid() || errno != EEXIST) return created;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return {};
    return FileDescriptor(path, openFlags | O_CREAT | O_EXCL | O_NOFOLLOW);
}

FileDescriptor OpenUnlinked(const fs::path& path, int openFlags) {
    FileDescriptor file(path, openFlags | O_NOFOLLOW);
    if (file.IsValid() || errno != ELOOP) return file;
    if (unlink(path.c_str()) != 0) return {};
    return FileDescriptor(path, openFlags | O_CREAT | O_EXCL | O_NOFOLLOW);
}

FileDescriptor::FileDescriptor(const fs::path& path, int openFlags)
    : number(open(path.c_str(), openFlags | O_CLOEXEC, kFileMode)) {}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (IsValid()) close(number);
        number = std::exchange(other.number, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (IsValid()) close(number);
}

}  // namespace engine
