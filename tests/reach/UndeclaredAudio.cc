// Plays a sound through the part `audio`, which its class does not declare, so it must not compile.
#include "game/base/GameBehaviour.h"
#include "game/ui/AudioController.h"

namespace game {

class UndeclaredAudio : public GameBehaviour {
public:
    HUB_PARTS(run);

    void Chime() const { controllers->audio->PlayButtonSound(); }
};

}  // namespace game
