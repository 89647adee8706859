#include "platform/local/ServiceLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

ServiceLog::ServiceLog(const std::filesystem::path& dataFolder, const engine::WallClock& clock)
    : path(dataFolder / "services.log"), clock(clock), file(path, std::ios::app) {
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    if (error) size = 0;
}

void ServiceLog::Write(std::string line) {
    std::replace(line.begin(), line.end(), '\n', ' ');
    if (trace) trace(line);

    const std::string entry = fmt::format("{} {}\n", clock.UtcNow().ToString("yyyy-MM-ddTHH:mm:ssK"), line);
    if (size + entry.size() > kMaxBytes) StartNewFile();
    file.clear();
    file << entry << std::flush;
    size += entry.size();
}

void ServiceLog::StartNewFile() {
    file.close();
    std::error_code ignored;
    std::filesystem::rename(path, path.parent_path() / "services.previous.log", ignored);
    file.open(path, std::ios::trunc);
    size = 0;
}

}  // namespace platform
