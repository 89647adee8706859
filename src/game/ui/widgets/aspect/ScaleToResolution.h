#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"

namespace game {

// Picks a font size from the window's size in pixels, once.
class ScaleToResolution : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, fontSizes, text);
        FIELDS(d, screenWidth, screenHeight, useWidth);
    }

protected:
    void OnStart() override;

private:
    MinMaxInt fontSizes, screenWidth, screenHeight;
    // 1 goes by the width alone and 0 by the height.
    float useWidth = 1;
    Ref<Text> text;
};

}  // namespace game
