#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/controls/SmartCore.h"

namespace game {

// A toggle that a double tap cannot flip twice.
class SmartToggle : public SmartControl<Toggle> {};

}  // namespace game
