#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

// Stretches a picture that lies along the top or the bottom of the screen over the strip that a notch or a home bar
// covers there, so that the art runs under it while what the picture frames keeps clear of it.
class ReachScreenEdge final : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, top, bottom);
    }

    bool top = false;
    bool bottom = false;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    // What it was last stretched for.
    Insets insets;
    float units = 0;
};

}  // namespace engine
