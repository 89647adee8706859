// Reads the clock, a service of the app that its class does not declare, so it must not compile.
#include "game/base/GameBehaviour.h"

namespace game {

class UndeclaredService : public GameBehaviour {
public:
    HUB_PARTS(economy, run);

    DateTime Now() const { return controllers->clock.Now(); }
};

}  // namespace game
