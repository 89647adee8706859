// Reads the clock through the hub's own static rather than a declared part, so it must not compile.
#include "game/base/GameBehaviour.h"

namespace game {

class StaticService : public GameBehaviour {
public:
    HUB_PARTS(clock);

    DateTime Now() const { return BaseGameController::CurrentTime(); }
};

}  // namespace game
