#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// A text setter that writes straight into a Text: the nearest one at or below its object, unless
// content names another.
class SetTextStyled : public SetTextCore {
public:
    void SetColor(Color color) override { Target().color = color; }
    Text& Target();

    static constexpr void Describe(auto& d) {
        SetTextCore::Describe(d);
        FIELDS(d, textMesh);
    }

    Ref<Text> textMesh;

protected:
    void Present(const std::string& text) override;
};

}  // namespace game
