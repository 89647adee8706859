#pragma once

#include "game/Prelude.h"

namespace game {

// Marks a screen that carries the page header. The header takes its hub from the screen and binds its
// close button to the screen's ClickClose.
class IUseInfoTopUI {
public:
    virtual ~IUseInfoTopUI() = default;
};

}  // namespace game
