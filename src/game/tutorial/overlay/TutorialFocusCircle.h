#pragma once

#include "game/Prelude.h"
#include "game/tutorial/overlay/TutorialFocus.h"

namespace game {

class TutorialFocusCircle : public TutorialFocus {
public:
    void Show(Object& newTarget, float size);
    void SetSize(float value) { radius = value; }

private:
    void UpdateSize() override { GetObject().SetSize(Vec2(radius)); }

    // The whole width of the hole, despite the name.
    float radius = 0;
};

}  // namespace game
