/*
 * Registers the plain item card, which has no action and a default value.
 */
#include "game/base/cards/ItemCardSetup.h"

#include "game/base/cards/CardDraw.h"
#include "game/base/identity/CardIDFwd.h"

namespace game {

REGISTER(ItemCardSetup);

}  // namespace game
