#pragma once

#include "game/Prelude.h"
#include "game/base/HubReach.h"

namespace game {

// Every part of the battle's hub and its run state, for the developer's tools and the tests, which look at the
// whole battle rather than through one component's doors. The game's own classes declare the parts they use
// (HUB_PARTS) and never reach for this.
HUB_PARTS_STRUCT(EveryHubPart, HUB_EVERY_PART);

inline EveryHubPart PartsOf(BaseGameController& hub) {
    return EveryHubPart(hub);
}

}  // namespace game
