// The same uses with the parts declared, which have to compile, so that each planted fault is the only one.
#include "game/base/AppBehaviour.h"
#include "game/base/GameBehaviour.h"
#include "game/base/OwnedByComponent.h"
#include "game/base/persistence/ISaveController.h"
#include "game/ui/AudioController.h"

namespace game {

class DeclaredPart : public GameBehaviour {
public:
    HUB_PARTS(stageActive, economy, run, clock, prefs, save, audio, launches);

    bool HasEconomy() const { return controllers->economy != nullptr && !controllers->run.IsPaused(); }
    DateTime Now() const { return controllers->clock.Now(); }
    int Count() const { return controllers->prefs->GetInt("count") + controllers->save->GetInt("count"); }
    void Chime() const { controllers->audio->PlayButtonSound(); }
    bool IsNewPlayer() const { return controllers->launches.IsFirstRun(); }
    void Leave() const {
        controllers->run.Save();
        controllers->run.OpenWorldMap();
    }
};

// A subclass reaches the parts that its base declares; a class that a component owns declares its own.
class DeclaredByBase : public DeclaredPart {
public:
    bool IsPaused() const { return controllers->run.IsPaused(); }
};

class DeclaredOwnedPart : OwnedByComponent {
public:
    HUB_PARTS(economy);

    explicit DeclaredOwnedPart(const GameBehaviour& owner) : OwnedByComponent(owner) {}

    bool HasEconomy() const { return controllers->economy != nullptr; }
};

class DeclaredAppPart : public AppBehaviour {
public:
    APP_PARTS(prefs, save);
    HUB_PARTS(gameSettings, economy);

    int Count() const { return appScene->save->GetInt("count"); }
    bool HasEconomy() const { return controllers && controllers->economy != nullptr; }

private:
    void SelfAssign(AppController& /*controller*/) override {}
};

}  // namespace game
