#include "game/cards/allies/AllySetup.h"

#include "game/base/identity/CardID.h"
namespace game {

REGISTER(AllySetup);

}  // namespace game
