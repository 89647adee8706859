#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"

namespace game {

// Raises one of its texts at random.
class PickAText : public Component {
public:
    void PickText();
    // Shows the object afresh, which picks again.
    void ForcedPick();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, texts, onText, onEnable);
        OPERATIONS(d, PickText, ForcedPick);
    }

    std::vector<std::string> texts;
    StringEvent onText;
    bool onEnable = true;

private:
    void OnEnable() override;
};

}  // namespace game
