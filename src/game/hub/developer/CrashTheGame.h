#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"

namespace game {

// A button that fails on purpose, to try out error reporting.
class CrashTheGame : public Component {
public:
    void Crash();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, crashCountDown, onDevBuild);
        OPERATIONS(d, Crash);
    }

private:
    void OnStart() override;

    int crashCountDown = 3;
    Event<> onDevBuild;
    int count = 0;
};

}  // namespace game
