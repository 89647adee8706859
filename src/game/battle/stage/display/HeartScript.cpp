#include "game/HeartScript.h"

#include "game/CreepScript.h"

namespace game {

REGISTER(HeartScript);

void HeartScript::OnTriggerEnter(CircleCollider& other) {
    if (other.GetComponent<CreepScript>()) isTouched = true;
}

}  // namespace game
