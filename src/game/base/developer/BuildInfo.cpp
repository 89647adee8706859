/*
 * Builds the tag from the running device and the packaged commit, and writes it into the text at
 * start.
 */
#include "game/base/developer/BuildInfo.h"

#include "platform/Services.h"

namespace game {

REGISTER(BuildInfoText);

std::string BuildInfoRuntime::GetBuildInfoString() const {
    if (!isDataSet) return "Build info not set.";
    const platform::Device& device = platform::Get().device;
    // The precision .8 keeps the first eight characters of the hash.
    return fmt::format("A{}-{}-{:.8}", device.SystemRelease(), device.Model(), gitCommitHash);
}

void BuildInfoText::OnStart() {
    if (text && buildInfo) text->SetText(buildInfo->GetBuildInfoString());
}

}  // namespace game
