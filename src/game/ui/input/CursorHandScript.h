#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

// A hand that follows the mouse and shows its presses, for recordings. It stands in for the desktop's
// pointer, which stays hidden from then on.
class CursorHandScript : public Component {
protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<Animator> animator;
};

}  // namespace game
