#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// A text setter that writes straight into a Text: the nearest one at or below its object, unless
// content names another.
class SetTextStyled : public SetTextCore {
public:
    void SetTextNoFormat(const std::string& text) override;
    void SetColor(Color color) override { Target().color = color; }
    Text& Target();

    static void Describe(auto& d) {
        SetTextCore::Describe(d);
        FIELDS(d, textMesh);
    }

    Ref<Text> textMesh;
};

}  // namespace game
