// Reads the save game, a part that its class does not declare, so it must not compile.
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"

namespace game {

class UndeclaredSave : public GameBehaviour {
public:
    HUB_PARTS(run);

    int Count() const { return controllers->save->GetInt("count"); }
};

}  // namespace game
