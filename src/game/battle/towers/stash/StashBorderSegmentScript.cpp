/*
 * Only registers the segment type; its hit test and fields are in the header.
 */
#include "game/battle/towers/stash/StashBorderSegmentScript.h"

#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/stash/StashBorderArtData.h"
#include "game/hub/ArtSettings.h"

namespace game {

REGISTER(StashBorderSegmentScript);

}  // namespace game
