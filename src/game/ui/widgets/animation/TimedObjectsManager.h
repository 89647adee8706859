#pragma once

#include "game/Prelude.h"
#include "game/base/values/MinMax.h"
#include "game/ui/widgets/animation/AnimateRandomly.h"

namespace game {

// Sets a few drifting objects off from one place, each in its turn.
class TimedObjectsManager : public Component {
public:
    void NewTimedObject();
    void Done(AnimateRandomly& animation) { animation.Hide(); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, spawnPos);
        FIELDS(d, animatedObjects);
        OPERATIONS(d, NewTimedObject);
    }

protected:
    void OnEnable() override;

private:
    std::vector<Ref<AnimateRandomly>> animatedObjects;
    std::size_t lastActive = 0;
    Ref<Object> spawnPos;
};

}  // namespace game
