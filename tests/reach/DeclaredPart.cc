// The same use with the part declared, which has to compile, so that the planted fault is the only one.
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/ui/AudioController.h"

namespace game {

class DeclaredPart : public GameBehaviour {
public:
    HUB_PARTS(stageActive, economy, run, clock, prefs, save, audio);

    bool HasEconomy() const { return controllers->economy != nullptr && !controllers->run.IsPaused(); }
    DateTime Now() const { return controllers->clock.Now(); }
    int Count() const { return controllers->prefs->GetInt("count") + controllers->save->GetInt("count"); }
    void Chime() const { controllers->audio->PlayButtonSound(); }
};

}  // namespace game
