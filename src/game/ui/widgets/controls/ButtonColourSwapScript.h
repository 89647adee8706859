#pragma once

#include "game/Prelude.h"

namespace game {

// Colours the button on its object, and the listed texts and pictures, by whether it can be pressed.
class ButtonColourSwapScript : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, ActiveBaseColour, InactiveBaseColour, ActiveContentColour, InactiveContentColour, children);
    }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Color ActiveBaseColour, InactiveBaseColour, ActiveContentColour, InactiveContentColour;
    std::vector<Ref<Object>> children;
    Ref<Button> button;
    Ref<Image> imageBase;
};

}  // namespace game
