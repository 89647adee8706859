#pragma once

#include "engine/storage/Preferences.h"
#include "game/Prelude.h"
#include "game/persistence/SaveSettings.h"

namespace game {

// What the game asks of a generation of the preferences before it plays on it.
namespace SaveLoading {

// The save store's text must decode whole with the save's key. A generation without the text holds no progress.
Preferences::Check SaveTextCheck(const SaveSettings& settings);

// A save that a newer version wrote loses what this version does not know at its first write: this keeps it
// under a name that says its version, once.
void KeepNewerSave(Preferences& preferences, std::string_view runningVersion);

// Makes the preferences take the newest generation that the game can play on. Runs before anything reads them.
void Prepare(Preferences& preferences, std::string_view runningVersion);

}  // namespace SaveLoading

}  // namespace game
