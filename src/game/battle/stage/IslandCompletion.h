#pragma once

#include "game/Prelude.h"
#include "game/base/AppServices.h"

namespace game {

class ISaveController;
struct IslandSetup;

// The islands' saved records as far as a stage's goal touches them: reaching the goal marks the stage's island
// completed and opens the island after it.
class IslandCompletion {
public:
    // `next` is null on the last island. The app writes the save once the islands are marked.
    IslandCompletion(ISaveController& secureSave, const IslandSetup* next, AppService app)
        : secureSave(secureSave), next(next), app(app) {}

    // True when this opened the next island.
    bool Complete(const IslandSetup& island);
    bool HasUnlockedNext() const;
    // Marks an island completed in the given store, without flushing it.
    static void CompleteIsland(ISaveController& secureSave, const IslandSetup& currentIslandSetup);

private:
    ISaveController& secureSave;
    const IslandSetup* next;
    AppService app;
};

}  // namespace game
