// An application service that reaches a part of the attached battle that its class does not declare, so it must
// not compile.
#include "game/base/AppBehaviour.h"

namespace game {

class UndeclaredAppHubPart : public AppBehaviour {
public:
    HUB_PARTS(gameSettings);

    bool HasEconomy() const { return controllers && controllers->economy != nullptr; }

private:
    void SelfAssign(AppController& /*controller*/) override {}
};

}  // namespace game
