#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

class GameController;

// A button that leads to the first upgrade of the buy level. It is dead from then on.
class RouletteUpgradeButtonScript : public GameBehaviour {
public:
    HUB_PARTS(run, stageActive);

    void Press() { onPressed.Invoke(); }

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, onPressed, onActivated, onDeactivated);
        OPERATIONS(d, Press);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetAvailable(bool available);

    Ref<Button> button;
    Event<> onPressed;
    Event<> onActivated;
    Event<> onDeactivated;
};

}  // namespace game
