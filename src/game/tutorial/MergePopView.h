#pragma once

#include "game/Prelude.h"

namespace game {

// Reports that the merge reminder was acknowledged.
class MergePopView : public Component {
public:
    void OnClickOK();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        OPERATIONS(d, OnClickOK);
    }
};

}  // namespace game
