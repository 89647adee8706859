#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// The question that the back key asks when there is nothing left to close. It says that the progress is
// saved only while it is.
class QuitConfirmationUI : public InfoPopup {
public:
    void ShowModal() override;
    void ClickCancel() { Close(); }
    void ClickExit() { Engine::Current().RequestQuit(); }

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, question);
        OPERATIONS(d, ClickCancel, ClickExit);
    }

private:
    Ref<Text> question;
};

}  // namespace game
