/*
 * Builds the combined copies from the single ones, so that each part is copied in one way only.
 */
#include "game/base/components/TransformCopy.h"

namespace game {

REGISTER(TransformCopy);

void TransformCopy::CopyLocalRotationScale(const Ref<Object>& from) {
    CopyLocalRotation(from);
    CopyLocalScale(from);
}

void TransformCopy::CopyLocal(const Ref<Object>& from) {
    CopyLocalPosition(from);
    CopyLocalRotationScale(from);
}

}  // namespace game
