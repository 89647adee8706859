#pragma once

#include "game/Prelude.h"
#include "game/ui/screens/InfoPopup.h"

namespace game {

// The question that the back key asks when there is nothing left to close.
class QuitConfirmationUI : public InfoPopup {
public:
    void ClickCancel() { Close(); }
    void ClickExit() { Engine::Current().RequestQuit(); }

    static void Describe(auto& d) {
        InfoPopup::Describe(d);
        OPERATIONS(d, ClickCancel, ClickExit);
    }
};

}  // namespace game
