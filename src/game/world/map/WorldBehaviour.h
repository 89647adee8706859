#pragma once

#include "game/Prelude.h"

namespace game {

class WorldMapController;

// Base of the world map's components. Each is inert until it is handed the map's hub, whose parts (the app's
// clock, save and sound among them) it reaches.
class WorldBehaviour : public Component {
public:
    void Initialize(WorldMapController& hub);
    void Initialize(const WorldBehaviour& parent) { Initialize(*parent.worldMapController); }

    Vec2 position() const { return GetObject().Position(); }
    void SetPosition(Vec2 value) { GetObject().SetPosition(value); }

protected:
    virtual void OnInitialize() {}

    Ref<WorldMapController> worldMapController;
};

}  // namespace game
