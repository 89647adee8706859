// Reads the clock through the hub's own static rather than the part `clock`, which it does not declare, so it
// must not compile.
#include "game/base/GameBehaviour.h"

namespace game {

class StaticService : public GameBehaviour {
public:
    HUB_PARTS(run);

    DateTime Now() const { return BaseGameController::CurrentTime(); }
};

}  // namespace game
