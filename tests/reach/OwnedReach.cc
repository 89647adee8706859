// A class that a component owns reads a part that its owner declares, so it must not compile: an owned class
// declares the parts it uses itself, or is handed them.
#include "game/base/GameBehaviour.h"

namespace game {

class Owner : public GameBehaviour {
public:
    HUB_PARTS(economy, run);
};

class Owned {
public:
    explicit Owned(const Owner& owner) : owner(owner) {}

    bool HasEconomy() const { return owner.controllers->economy != nullptr; }

private:
    const Owner& owner;
};

}  // namespace game
