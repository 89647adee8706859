#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole-file reading and writing for the player's data.
namespace engine {

// Its message names the file and the reason, and is fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // "cannot <action> <path>: <the system's words for errorNumber>"
    StorageError(std::string_view action, const std::filesystem::path& path, int errorNumber);

    // The system's error number, 0 when the system gave none.
    int Code() const { return code; }

private:
    int code = 0;
};

// Either way a write survives the death of the process. Only a synced one also survives a power cut;
// simulated play, which saves hundreds of times a second, does without that.
enum class Durability { Synced, Unsynced };

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file in one step. Throws StorageError, and the old file is then untouched.
// `beforeReplacing` runs once the new bytes are safely written, while the old file is still in place.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         Durability durability = Durability::Synced,
                         const std::function<void()>& beforeReplacing = nullptr);

// A new file at `to` with the content and modification time of `from`; whatever lay at `to` is replaced, and a link
// there is replaced rather than followed. Throws StorageError.
void CopyWithItsTime(const std::filesystem::path& from, const std::filesystem::path& to);
// Gives `to` the content and modification time of `from`, replacing what `to` held: a second name where the
// file system allows one, else a copy. Throws StorageError.
void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to);
// The same for a file about to be replaced: where no second name can be given to it, it moves to `to` rather than
// being copied there, which costs a page's folder, which has no second names, a copy at every write.
void LinkOrMove(const std::filesystem::path& from, const std::filesystem::path& to);

// An open file, closed when this goes out of scope. It is invalid when opening failed, and errno says why.
class FileDescriptor {
public:
    // Invalid.
    FileDescriptor() = default;
    FileDescriptor(const std::filesystem::path& path, int openFlags);
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsValid() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number = -1;
};

// The files that the game keeps in a folder are opened so that a link planted under their name is never followed:
// what the link leads to, inside the folder or out, is neither read, changed nor created by these.

// A file of that name made anew for writing, after whatever held the name before (a stale file, a link) is removed.
FileDescriptor CreateNewFile(const std::filesystem::path& path, int openFlags);
// The file itself, or a new one in place of a link of that name. `openFlags` may hold O_CREAT.
FileDescriptor OpenUnlinked(const std::filesystem::path& path, int openFlags);

}  // namespace engine
