#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/UI_Timer.h"

namespace game {

// Shows the objective of a tournament that has just begun.
class UI_TournamentStart : public InfoPopup {
public:
    void OpenPage() override;
    void HandleUpdate() override;

    HUB_PARTS(tournament);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, txtObjective, timer);
    }

protected:
    void OnInitialize() override;

private:
    Ref<SetTextCore> txtObjective;
    Ref<UI_Timer> timer;
};

}  // namespace game
