// A class that an application service owns reads a part of the application scene that its owner declares, so it
// must not compile: an owned class is handed what it uses.
#include "game/base/AppBehaviour.h"
#include "game/base/persistence/ISaveController.h"

namespace game {

class AppOwner : public AppBehaviour {
public:
    APP_PARTS(prefs);

private:
    void SelfAssign(AppController& /*controller*/) override {}
};

class OwnedByService {
public:
    explicit OwnedByService(const AppOwner& owner) : owner(owner) {}

    int Count() const { return owner.appScene->prefs->GetInt("count"); }

private:
    const AppOwner& owner;
};

}  // namespace game
