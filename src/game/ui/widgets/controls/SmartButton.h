#pragma once

#include "game/Prelude.h"
#include "game/ui/widgets/controls/SmartControl.h"

namespace game {

// A button that a double tap cannot press twice.
class SmartButton : public SmartControl<Button> {};

}  // namespace game
