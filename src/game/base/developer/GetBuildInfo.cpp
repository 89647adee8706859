/*
 * Registers the component, whose one getter is inline in its header.
 */
#include "game/base/developer/GetBuildInfo.h"

#include "platform/Services.h"

namespace game {

REGISTER(GetBuildInfo);

}  // namespace game
