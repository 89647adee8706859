#pragma once

#include <span>

#include "game/Prelude.h"
#include "game/base/persistence/SaveMarks.h"

namespace game {

class GameController;
class ISaveController;

// One part of what the hub writes on every save.
struct HubSaver {
    // The save-store key that it writes; one that writes under keys of its own choosing says what it writes.
    std::string_view key;
    // The kind of record that it writes, if any.
    TypeGetter kind;
    // Writes the part's record into the save store that it is handed.
    void (*save)(GameController& hub, ISaveController& store);
    // Adds the flags that the part sets when its record changes. A part without them, or that gives none, changes
    // all through play, and every save asks it.
    void (*marks)(GameController& hub, SaveMarks& into);
};

// The savers in the order that every save runs them, before the stores are flushed. A controller whose state the
// save keeps has its line here: the tests hold every persisted controller of the battle to this list.
std::span<const HubSaver> HubSavers();

}  // namespace game
