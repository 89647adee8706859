#pragma once

#include "game/Prelude.h"
#include "game/tutorial/overlay/TutorialFocus.h"

namespace game {

// Shows a mask for as long as it is enabled, for laying one out.
class TutorialFocusTest : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, testFocus);
    }

protected:
    void OnEnable() override { testFocus->SetActive(true); }
    void OnDisable() override {
        if (testFocus) testFocus->Hide();
    }

private:
    Ref<TutorialFocus> testFocus;
};

}  // namespace game
