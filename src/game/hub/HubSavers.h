#pragma once

#include <span>

#include "game/Prelude.h"

namespace game {

class GameController;

// One part of what the hub writes on every save.
struct HubSaver {
    // The save-store key that it writes; one that writes under keys of its own choosing says what it writes.
    std::string_view key;
    // The kind of record that it writes, if any.
    TypeGetter kind;
    void (*save)(GameController& hub);
};

// The savers in the order that every save runs them, before the stores are flushed. A controller whose state the
// save keeps has its line here: the tests hold every persisted controller of the battle to this list.
std::span<const HubSaver> HubSavers();

}  // namespace game
