#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/Files.h"
#include "engine/time/WallClock.h"

namespace platform {

// Where the local services note what a real one would have sent: services.log in the data folder, a line per call.
// A full log becomes services.previous.log and a new one begins. Failing to write it is not worth an error. A link
// planted under its name is replaced, never followed.
class ServiceLog {
public:
    using Trace = std::function<void(std::string_view line)>;

    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    ServiceLog(const std::filesystem::path& dataFolder, const engine::WallClock& clock);

    void Write(std::string line);
    void SetTrace(Trace listener) { trace = std::move(listener); }

private:
    void StartNewFile();

    std::filesystem::path path;
    const engine::WallClock& clock;
    engine::FileDescriptor file;
    std::uintmax_t size = 0;
    Trace trace;
};

}  // namespace platform
