/*
 * A component whose picture is set from outside; it keeps no record of whether it is active.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// One star of the rating dialog.
class RateUsStar : public Component {
public:
    void SetState(bool active);

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, image, activeVisual, inactiveVisual);
        FIELDS(d, onSetActive);
    }

private:
    Ref<Image> image;
    Sprite activeVisual;
    Sprite inactiveVisual;
    // Raised on every SetState(true), even if the star was active already.
    Event<> onSetActive;
};

}  // namespace game
