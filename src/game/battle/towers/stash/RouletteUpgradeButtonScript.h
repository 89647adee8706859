#pragma once

#include "game/Prelude.h"

namespace game {

class GameController;

// A button that leads to the first upgrade of the buy level. It is dead from then on.
class RouletteUpgradeButtonScript : public Component {
public:
    void Press() { onPressed.Invoke(); }

    static void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, gameController);
        FIELDS(d, onPressed, onActivated, onDeactivated);
        OPERATIONS(d, Press);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetAvailable(bool available);

    Ref<GameController> gameController;
    Ref<Button> button;
    Event<> onPressed;
    Event<> onActivated;
    Event<> onDeactivated;
};

}  // namespace game
