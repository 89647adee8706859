/*
 * Registers the item card that pays a fixed amount from its definition.
 */
#include "game/base/cards/ItemValueCardSetup.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

REGISTER(ItemValueCardSetup);

}  // namespace game
