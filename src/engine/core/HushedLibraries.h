#pragma once

namespace engine {

// Closes the standard error stream for as long as it lives. The sound and display libraries print
// their own complaints while they probe for a device, and a player has no use for those.
class HushedLibraries {
public:
    HushedLibraries();
    ~HushedLibraries();
    HushedLibraries(const HushedLibraries&) = delete;
    HushedLibraries& operator=(const HushedLibraries&) = delete;

private:
    int realStream;
};

}  // namespace engine
