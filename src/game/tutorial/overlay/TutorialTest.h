#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/tutorial/overlay/TutorialHand.h"

namespace game {

// Shows a hand for as long as it is enabled, for laying one out.
class TutorialTest : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, testHand);
    }

protected:
    void OnEnable() override { testHand->Show(); }
    void OnDisable() override {
        if (testHand) testHand->Hide();
    }

private:
    Ref<TutorialHand> testHand;
};

}  // namespace game
