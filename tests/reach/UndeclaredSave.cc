// Reads the save game without declaring the part `save`, through what every component once had, so it must not
// compile.
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"

namespace game {

class UndeclaredSave : public GameBehaviour {
public:
    HUB_PARTS(run);

    int Count() const { return saveGame().GetInt("count"); }
};

}  // namespace game
