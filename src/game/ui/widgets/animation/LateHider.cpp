#include "game/ui/widgets/animation/LateHider.h"

namespace game {

Task LateHider::HideAtEndOfFrame() {
    co_await EndOfFrame{};
    GetObject().Hide();
}

}  // namespace game
