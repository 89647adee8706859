// Asks for the battle's hub itself, as the hub and as its controllers, rather than for the parts that its class
// declares, so it must not compile: only the hub's own classes and the app reach the hub itself.
#include "game/base/GameBehaviour.h"
#include "game/hub/GameController.h"

namespace game {

class HubItself : public GameBehaviour {
public:
    HUB_PARTS(run);

    static bool InBattle() { return GameController::gameController && BaseGameController::Current(); }
};

}  // namespace game
