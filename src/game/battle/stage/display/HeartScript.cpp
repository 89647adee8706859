/*
 * Sets a flag when a creep's collider enters; other colliders are ignored, and the flag stays
 * until Reset.
 */
#include "game/battle/stage/display/HeartScript.h"

#include "game/battle/stage/creeps/CreepScript.h"

namespace game {

REGISTER(HeartScript);

void HeartScript::OnTriggerEnter(CircleCollider& other) {
    if (other.GetComponent<CreepScript>()) isTouched = true;
}

}  // namespace game
