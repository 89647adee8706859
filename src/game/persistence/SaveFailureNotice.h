#pragma once

#include "game/Prelude.h"

namespace game {

// A banner over every screen for as long as the progress cannot be written.
class SaveFailureNotice : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, banner, message);
    }

private:
    void OnUpdate() override;

    Ref<Object> banner;
    Ref<Text> message;
    // What the banner says now, and in which language.
    std::string shownReason;
    std::string shownLanguage;
};

}  // namespace game
