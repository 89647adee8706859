#pragma once

#include "game/Prelude.h"

namespace game {

// Hands on one of two colours. Its SetActive picks the colour and leaves the object's flag alone.
class SetColor : public Component {
public:
    void SetActive(bool set = true) { onSetColor.Invoke(set ? colorActive : colorInactive); }
    void SetInactive() { SetActive(false); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onSetColor, colorActive, colorInactive);
        OPERATIONS(d, SetActive, SetInactive);
    }

    Event<Color> onSetColor;
    Color colorActive;
    Color colorInactive;
};

}  // namespace game
