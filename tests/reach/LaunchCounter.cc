// Reads the launch counters through the hub's own static rather than the part `launches`, so it must not
// compile.
#include "game/base/GameBehaviour.h"

namespace game {

class LaunchCounter : public GameBehaviour {
public:
    HUB_PARTS(run);

    bool IsNewPlayer() const { return BaseGameController::IsFirstRun(); }
};

}  // namespace game
