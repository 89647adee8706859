#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// A scene component whose whole saved state is one record in the save store, under a key of its own. The hub's
// save writes it, so the hub has a saver for each.
class PersistedBehaviour : public GameBehaviour {
public:
    virtual std::string_view PersistedFieldName() const = 0;
};

}  // namespace game
