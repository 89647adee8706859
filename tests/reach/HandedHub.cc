// Is handed the hub and reads a part of it that it declares nowhere, so it must not compile: what a class is
// handed of the hub it reaches only through the parts that it declares.
#include "game/base/BaseGameController.h"

namespace game {

class HandedHub : public Tracked {
public:
    explicit HandedHub(BaseGameController& hub) : hub(hub) {}

    bool HasEconomy() const { return hub.economy != nullptr; }

private:
    BaseGameController& hub;
};

}  // namespace game
