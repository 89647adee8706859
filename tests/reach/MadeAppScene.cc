// Makes its own application scene to read the save game that its class does not declare, so it must not
// compile: only a service's base makes the scene.
#include "game/base/AppBehaviour.h"
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"

namespace game {

class MadeAppScene : public GameBehaviour {
public:
    HUB_PARTS(run);

    int Count() const { return AppScene{}.save->GetInt("count"); }
};

}  // namespace game
