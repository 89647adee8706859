#pragma once

#include "game/Prelude.h"

namespace game {

class ISaveController;
class StageController;

// Converts what older versions left in the save. It runs before any controller has read its record.
namespace OldSaveGameUpgrade {

// Makes every stage work out its enemy health afresh, and moves the start of a running starter pack
// from the gems' record to the offers'.
void Upgrade_1_12_0(const StageController& stages, ISaveController& saveGame);

}  // namespace OldSaveGameUpgrade

}  // namespace game
