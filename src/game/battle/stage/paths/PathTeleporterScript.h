#pragma once

#include "game/Prelude.h"
#include "game/battle/stage/paths/PathPointScript.h"

namespace game {

class PathListScript;

// The last point of a path that sends creeps on along another, picked at random.
class PathTeleporterScript : public PathPointScript {
public:
    PathPointType Type() const override { return PathPointType::Teleporter; }
    Ref<PathListScript> GetRandomDestination() const;

    void Check() const { Require(!destinations.empty(), "a teleporter needs a destination"); }
    static constexpr void Describe(auto& d) {
        PathPointScript::Describe(d);
        FIELDS(d, destinations);
    }

    std::vector<Ref<PathListScript>> destinations;
};

}  // namespace game
