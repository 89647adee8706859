#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// The button on the battle screen that counts the running offer down and opens it. The hub shows it,
// and it hides itself.
class StarterPackButton : public GameBehaviour {
public:
    bool IsVisible() const { return isVisible; }
    void ShowButton();
    void OpenStarterPack();
    void HandleUpdate() override;

    HUB_PARTS(infoBox, offerController);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, onChangeStarterPackTimer);
        OPERATIONS(d, OpenStarterPack);
    }

private:
    void OnUpdate() override;

    Event<std::string> onChangeStarterPackTimer;
    bool isVisible = false;
};

}  // namespace game
