#include "game/ui/widgets/animation/ShowMe.h"

namespace game {

REGISTER(ShowMe);

void ShowMe::ShowAt(Vec2 position) {
    GetObject().SetPosition(position);
    Show();
}

}  // namespace game
