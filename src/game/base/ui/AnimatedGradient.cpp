/*
 * Ages the keys from the last to the first, so dropping the last never shifts an index still to be
 * visited, then copies them out.
 */
#include "game/base/ui/AnimatedGradient.h"

namespace game {

void AnimatedGradient::Move(float speed) {
    if (entries.empty()) return;
    if (entries.size() > kMaxKeys) entries.resize(kMaxKeys);
    for (std::size_t i = entries.size(); i-- > 0;) {
        entries[i].time += speedFactor * speed;
        if (entries[i].time < 1) continue;
        if (i + 2 == entries.size())
            entries.pop_back();
        else
            entries[i].time = 1;
    }
    gradient.keys = entries;
}

}  // namespace game
