// The same use with the part declared, which has to compile, so that the planted fault is the only one.
#include "game/base/GameBehaviour.h"

namespace game {

class DeclaredPart : public GameBehaviour {
public:
    HUB_PARTS(stageActive, economy, run);

    bool HasEconomy() const { return controllers->economy != nullptr && !controllers->run.IsPaused(); }
};

}  // namespace game
