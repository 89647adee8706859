#pragma once

#include "game/Prelude.h"

namespace game {

// Brings the application scene in, for a scene that has no hub to do it.
class AppControllerLoader : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, delayed);
    }

private:
    void OnCreate() override;

    bool delayed = false;
};

}  // namespace game
