// Derives from the hub, with its bases over several lines, to read a part that it declares nowhere, so it must
// not compile: a class derived from the hub reaches none of its parts.
#include "game/base/BaseGameController.h"

namespace game {

class DerivedHub : public Tracked, public BaseGameController {
public:
    bool HasEconomy() const { return economy != nullptr; }
};

}  // namespace game
