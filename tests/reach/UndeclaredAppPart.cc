// An application service that reads the save game, a part of the application scene that its class does not
// declare, so it must not compile.
#include "game/base/AppBehaviour.h"
#include "game/base/persistence/ISaveController.h"

namespace game {

class UndeclaredAppPart : public AppBehaviour {
public:
    APP_PARTS(prefs);

    int Count() const { return appScene->save->GetInt("count"); }

private:
    void SelfAssign(AppController& /*controller*/) override {}
};

}  // namespace game
