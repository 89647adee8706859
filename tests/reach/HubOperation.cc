// Makes a hub of its own and is handed another, to use the hub's operations and its state without declaring the
// part `run`, so it must not compile: the hub's operations are reached as a declared part.
#include "game/base/GameBehaviour.h"
#include "game/hub/GameController.h"

namespace game {

class HubOperation : public GameBehaviour {
public:
    HUB_PARTS(stageActive);

    bool IsNewIsland() const {
        const GameController hub;
        return hub.HasStage() && hub.isFirstTimePlaying;
    }

    static void Leave(BaseGameController& hub) {
        hub.Save();
        hub.OpenWorldMap();
    }
};

}  // namespace game
