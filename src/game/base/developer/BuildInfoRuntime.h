#pragma once

#include "game/Prelude.h"

// Which build is running, for bug reports.
namespace game {

// Filled in by whoever packages a release.
struct BuildInfoRuntime {
    // The system, the device and the commit: "A10-Desktop-1a2b3c4d".
    std::string GetBuildInfoString() const;

    static constexpr void Describe(auto& d) { FIELDS(d, buildDate, gitCommitHash, currentBranch, isDataSet); }

    std::string buildDate;
    std::string gitCommitHash;
    std::string currentBranch;
    bool isDataSet = false;
};

}  // namespace game
