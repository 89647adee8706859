#pragma once

#include "game/Prelude.h"

namespace game {

// Keeps a container tall enough to hold its lowest child.
class CollectionResizer : public Component {
public:
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, rectTransform, lowestChild, bottomPadding);
    }

private:
    void OnUpdate() override;

    Ref<Object> rectTransform;
    Ref<Object> lowestChild;
    float bottomPadding = 0;
};

}  // namespace game
