// Reads the save game from the application controller that it is handed to register itself, rather than
// through the part `save` that it would declare, so it must not compile.
#include "game/base/AppBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/hub/app/AppController.h"

namespace game {

class AppStore : public AppBehaviour {
private:
    void SelfAssign(AppController& controller) override { count = controller.saveGame->GetInt("count"); }

    int count = 0;
};

}  // namespace game
