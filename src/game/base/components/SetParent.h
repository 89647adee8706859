#pragma once

#include "game/Prelude.h"

namespace game {

// Moves its object under another whenever it is enabled, without moving it on the screen.
class SetParent : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, parent);
    }

private:
    void OnEnable() override { GetObject().SetParent(parent); }

    Ref<Object> parent;
};

}  // namespace game
