#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Tells the player that events have opened, and starts the first tournament.
class EventsUnlockedScreen : public InfoPopup {
public:
    void OpenPage() override;
    void ClosePage();
    // Closed by the player, once the screens have gone.
    Event<> onDismissed;

    HUB_PARTS(tournament, audio, tutorial);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, buttonAccept);
        OPERATIONS(d, ClosePage);
    }

private:
    Ref<Button> buttonAccept;
};

}  // namespace game
