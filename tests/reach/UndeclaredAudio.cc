// Plays a sound without declaring the part `audio`, through what every component once had, so it must not compile.
#include "game/base/GameBehaviour.h"
#include "game/ui/AudioController.h"

namespace game {

class UndeclaredAudio : public GameBehaviour {
public:
    HUB_PARTS(run);

    void Chime() const { audioController()->PlayButtonSound(); }
};

}  // namespace game
