#pragma once

#include "game/Prelude.h"

namespace game {

// A relay through which content can pass a change of language on.
class OnLocalizationCall : public Component {
public:
    void OnUpdateLocalization() { onUpdateLocalization.Invoke(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onUpdateLocalization);
        OPERATIONS(d, OnUpdateLocalization);
    }

    Event<> onUpdateLocalization;
};

}  // namespace game
