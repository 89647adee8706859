/*
 * Joins system release, device model and a commit hash cut to eight characters, or gives a notice
 * until isDataSet is true.
 */
#include "game/base/developer/BuildInfoRuntime.h"

#include "platform/Services.h"

namespace game {

std::string BuildInfoRuntime::GetBuildInfoString() const {
    if (!isDataSet) return "Build info not set.";
    const platform::Device& device = platform::Get().device;
    return fmt::format("A{}-{}-{:.8}", device.SystemRelease(), device.Model(), gitCommitHash);
}

}  // namespace game
