#pragma once

#include "game/Prelude.h"
#include "game/base/developer/BuildInfoRuntime.h"

namespace game {

// Writes the build's tag into a text.
class BuildInfoText : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, text, buildInfo);
    }

private:
    void OnStart() override;

    Ref<Text> text;
    std::shared_ptr<BuildInfoRuntime> buildInfo;
};

}  // namespace game
