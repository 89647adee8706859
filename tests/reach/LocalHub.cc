// Makes a hub of its own to read the save game through it, so it must not compile: a hub's parts are reached
// only as the parts that a class declares.
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/hub/GameController.h"

namespace game {

class LocalHub : public GameBehaviour {
public:
    HUB_PARTS(run);

    int Count() const {
        GameController hub;
        return hub.save->GetInt("count");
    }
};

}  // namespace game
