/*
 * Registers the ally definition, whose behaviour is all inline in the header.
 */
#include "game/cards/allies/AllySetup.h"

#include "game/base/identity/CardIDFwd.h"
namespace game {

REGISTER(AllySetup);

}  // namespace game
