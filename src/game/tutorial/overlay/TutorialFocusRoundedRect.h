/*
 * A mask whose hole has its own width and height. The setters only store them; the base class
 * applies them through UpdateSize, when it is shown and in its late update.
 */
#pragma once

#include "game/Prelude.h"
#include "game/tutorial/overlay/TutorialFocus.h"

namespace game {

class TutorialFocusRoundedRect : public TutorialFocus {
public:
    void Show(Object& newTarget, Vec2 newSize);
    void SetSize(Vec2 value) { size = value; }
    void SetSize(float side) { size = Vec2(side); }
    void SetWidth(float width) { size.x = width; }
    void SetHeight(float height) { size.y = height; }

private:
    void UpdateSize() override { GetObject().SetSize(size); }

    Vec2 size{0};
};

}  // namespace game
