#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// A text setter that passes the text and the colour on as events, so that one value can feed several labels.
class SetTextEvent : public SetTextCore {
public:
    void SetColor(Color color) override { onColorChange.Invoke(color); }

    static constexpr void Describe(auto& d) {
        SetTextCore::Describe(d);
        FIELDS(d, onTextChange, onColorChange);
    }

    Event<std::string> onTextChange;
    Event<Color> onColorChange;

protected:
    void Present(const std::string& text) override;
};

}  // namespace game
