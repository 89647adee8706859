#pragma once

#include "game/Prelude.h"

namespace game {

// Moves the money label aside while an upgrade button needs its place.
class MoneyVisualScript : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, upgradeButton, displacement);
    }

protected:
    void OnStart() override { origin = GetObject().AnchoredPosition(); }

private:
    void OnUpdate() override;

    Ref<Object> upgradeButton;
    Vec2 displacement{0};
    Vec2 origin{0};
};

}  // namespace game
