#pragma once

#include "game/Prelude.h"
#include "game/base/Events.h"

namespace game {

// Announces the colliders that enter and leave the trigger on its object.
class TriggerZone : public Component {
public:
    bool isEmpty();

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, onEnter, onExit);
    }

    ColliderEvent onEnter;
    ColliderEvent onExit;

private:
    void OnTriggerEnter(CircleCollider& other) override;
    void OnTriggerExit(CircleCollider& other) override;

    std::vector<Ref<CircleCollider>> targets;
};

}  // namespace game
