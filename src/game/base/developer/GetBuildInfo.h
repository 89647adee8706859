/*
 * Hands out the build's tag as a string. The buildInfo field is required because the getter reads
 * straight through it.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/developer/BuildInfoRuntime.h"

namespace game {

class GetBuildInfo : public Component {
public:
    std::string BuildInfo() const { return buildInfo->GetBuildInfoString(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, buildInfo);
    }

private:
    std::shared_ptr<BuildInfoRuntime> buildInfo;
};

}  // namespace game
