// Uses a part of the hub that its class does not declare, so it must not compile.
#include "game/base/GameBehaviour.h"

namespace game {

class UndeclaredPart : public GameBehaviour {
public:
    HUB_PARTS(stageActive, run);

    bool HasEconomy() const { return controllers->economy != nullptr; }
};

}  // namespace game
