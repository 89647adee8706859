#include "game/cards/allies/AllySetup.h"

namespace game {

REGISTER(AllySetup);

}  // namespace game
