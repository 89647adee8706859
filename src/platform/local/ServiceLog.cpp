/*
 * Appends timestamped lines to a size-limited file and passes each line, without its timestamp, to
 * the trace listener first, so the listener hears it even when the file cannot be written.
 */
#include "platform/local/ServiceLog.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

ServiceLog::ServiceLog(const std::filesystem::path& dataFolder, const engine::WallClock& clock)
    : path(dataFolder / "services.log"), clock(clock), file(engine::OpenUnlinked(path, O_WRONLY | O_CREAT | O_APPEND)) {
    struct stat status {};
    // The file is opened for appending, so what earlier runs left in it counts towards the limit.
    if (file.IsValid() && fstat(file.Get(), &status) == 0) size = static_cast<std::uintmax_t>(status.st_size);
}

void ServiceLog::Write(std::string line) {
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (trace) trace(line);

    const std::string entry = fmt::format("{} {}\n", clock.UtcNow().ToString("yyyy-MM-ddTHH:mm:ssK"), line);
    // The limit is 262144 bytes: at 262100, an entry of 50 would make 262150 and so goes into a
    // new file.
    if (size + entry.size() > kMaxBytes) StartNewFile();
    std::string_view rest = entry;
    while (file.IsValid() && !rest.empty()) {
        // A write may take only part of the entry, so the loop continues with the rest and retries
        // after an interrupting signal.
        const ssize_t written = write(file.Get(), rest.data(), rest.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    size += entry.size();
}

void ServiceLog::StartNewFile() {
    file = {};
    std::error_code ignored;
    std::filesystem::rename(path, path.parent_path() / "services.previous.log", ignored);
    file = engine::CreateNewFile(path, O_WRONLY | O_APPEND);
    size = 0;
}

}  // namespace platform
