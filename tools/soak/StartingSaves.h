#pragma once

#include "playtest/Simulation.h"

// The saves that the checks start from. They are made by playing, so they always fit the content.
namespace soak {

NAMED_ENUM(Start, Fresh, Tutorial, MidGame, Tournament, Late);

inline std::filesystem::path savesFolder;

bool HasStartingSaves();
// Also fills `corpus` in that folder with the saves' layers and records, for the fuzzer to begin with.
void MakeStartingSaves();

// A temporary data folder that holds a copy of a starting save.
class SaveCopy {
public:
    explicit SaveCopy(Start start);

    const std::filesystem::path& Folder() const { return folder.Path(); }
    // For playing it on from the time it was saved.
    playtest::SimulationOptions Options(int seed) const;

private:
    Start start;
    engine::TemporaryFolder folder;
};

}  // namespace soak
