/*
 * Checks the index first, so that one outside the list is logged and starts no shake.
 */
#include "game/base/ui/CameraShakeArray.h"

#include "game/base/DevLog.h"

namespace game {

REGISTER(CameraShakeArray);

void CameraShakeArray::Shake(int index) {
    if (index < 0 || index >= std::ssize(array)) return DevLog::LogError(this, "{0} has no shake {1}", Name(), index);
    cameraShake->Shake(array[index]);
}

}  // namespace game
