// Makes its own world map hub to read the save game through it, so it must not compile: only the map's own
// components reach its parts.
#include "game/base/GameBehaviour.h"
#include "game/base/persistence/ISaveController.h"
#include "game/world/map/WorldMapController.h"

namespace game {

class MadeWorldMap : public GameBehaviour {
public:
    HUB_PARTS(run);

    int Count() const {
        WorldMapController map;
        return map.save->GetInt("count");
    }
};

}  // namespace game
