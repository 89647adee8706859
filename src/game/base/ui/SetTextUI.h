#pragma once

#include "game/Prelude.h"
#include "game/base/ui/SetTextStyled.h"

namespace game {

// The text setter of plain interface labels. The engine has one kind of text, so it differs from its
// base only in what content calls the target.
class SetTextUI : public SetTextStyled {
public:
    static constexpr void Describe(auto& d) {
        SetTextCore::Describe(d);
        FIELD(d, "textUI", &SetTextUI::textMesh);
    }
};

}  // namespace game
