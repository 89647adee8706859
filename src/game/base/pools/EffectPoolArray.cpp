/*
 * Forwards a position to the pool picked by number.
 */
#include "game/base/pools/EffectPoolArray.h"

namespace game {

REGISTER(EffectPoolArray);

void EffectPoolArray::Handle(const EffectPoolArrayInfo& info) {
    if (array.empty()) return DevLog::LogError(this, "{0} has no effect pools", Name());
    // With three pools and offset 1, index 9 takes the third.
    array[std::clamp(info.index - offset, 0, static_cast<int>(array.size()) - 1)]->Handle(info.position);
}

}  // namespace game
