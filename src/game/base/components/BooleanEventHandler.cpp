/*
 * Registers the component that splits a boolean into two events.
 */
#include "game/base/components/BooleanEventHandler.h"

namespace game {

REGISTER(BooleanEventHandler);

}  // namespace game
