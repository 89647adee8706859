#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/controls/SmartControl.h"

namespace game {

// A toggle that a double tap cannot flip twice.
class SmartToggle : public SmartControl<Toggle> {};

}  // namespace game
