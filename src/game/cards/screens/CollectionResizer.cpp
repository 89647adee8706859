/*
 * Sets the container's height anew each frame from its lowest child, and leaves the width as it
 * was.
 */
#include "game/cards/screens/CollectionResizer.h"

namespace game {

REGISTER(CollectionResizer);

void CollectionResizer::OnUpdate() {
    if (!rectTransform || !lowestChild) return;
    // A child 100 high at y -400 with padding 20 gives 100 + 400 + 20 = 520.
    const float height = lowestChild->Size().y - lowestChild->LocalPosition().y + bottomPadding;
    rectTransform->SetSize({rectTransform->Size().x, height});
}

}  // namespace game
