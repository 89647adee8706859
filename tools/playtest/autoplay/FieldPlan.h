#pragma once

#include "game/battle/towers/spots/TowerSpotController.h"

namespace playtest {

struct TowerMove {
    bool operator==(const TowerMove&) const = default;

    engine::Ref<engine::Object> from;
    engine::Ref<engine::Object> to;
};

// The most useful drag right now: a merge, a better tower for the field, or the sale of a spare
// tower of a stash that is stuck.
std::optional<TowerMove> ChooseTowerMove(const game::TowerSpotController& spots, bool mayMerge);

}  // namespace playtest
