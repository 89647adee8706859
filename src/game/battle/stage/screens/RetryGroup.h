#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// A pop-up that closes itself after the time that offers stay up.
class RetryGroup : public InfoPopup {
public:
    HUB_PARTS(audio, gameSettings);
    void OpenPage() override;
    void Close() override;
    void HandleUpdate() override;

private:
    float timeBonusGroupRetryPopUpVisible = -1;
};

}  // namespace game
