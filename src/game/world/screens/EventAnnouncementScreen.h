#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Shows the running event from an ordinary island, with its time left and the way into its stage.
class EventAnnouncementScreen : public InfoPopup {
public:
    void OpenPage() override;
    void ClosePage();
    // Closed by the player, once the screens have gone.
    Event<> onDismissed;
    void OpenEventStage();

    HUB_PARTS(playerController, run, tournament, clock, audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, buttonMoveToEventStage);
        FIELDS(d, onSetEventCount, onSetObjective, onSetTimer, onSetRunning, onSetNotRunning);
        OPERATIONS(d, ClosePage, OpenEventStage);
    }

private:
    bool IsEventRunning() const;
    Task CountDown();

    Ref<Button> buttonMoveToEventStage;
    IntEvent onSetEventCount;
    StringEvent onSetObjective;
    StringEvent onSetTimer;
    BoolEvent onSetRunning;
    BoolEvent onSetNotRunning;
};

}  // namespace game
