#pragma once

#include "game/Prelude.h"

// Which build is running, for bug reports.
namespace game {

// Filled in by whoever packages a release.
struct BuildInfoRuntime {
    // The system, the device and the commit: "A10-Desktop-1a2b3c4d".
    std::string GetBuildInfoString() const;

    static void Describe(auto& d) { FIELDS(d, buildDate, gitCommitHash, currentBranch, isDataSet); }

    std::string buildDate;
    std::string gitCommitHash;
    std::string currentBranch;
    bool isDataSet = false;
};

// Writes the build's tag into a text.
class BuildInfoText : public Component {
public:
    static void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, text, buildInfo);
    }

private:
    void OnStart() override;

    Ref<Text> text;
    std::shared_ptr<BuildInfoRuntime> buildInfo;
};

}  // namespace game
