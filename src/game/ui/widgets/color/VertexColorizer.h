#pragma once

#include "game/Prelude.h"

namespace game {

// Paints every corner of a graphic in one colour, on top of the graphic's own.
class VertexColorizer : public Component {
public:
    Color PrevColor() const { return meshFilter->tint; }
    void SetColor(Color color) { meshFilter->tint = color; }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, meshFilter);
        OPERATIONS(d, SetColor);
    }

private:
    Ref<Graphic> meshFilter;
};

}  // namespace game
