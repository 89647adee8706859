#pragma once

#include "game/Prelude.h"
#include "game/base/components/MaterialColorHelper.h"

namespace game {

// Lets content write the named colours of a material.
class SetMaterialColors : public Component {
public:
    void SetColor(const std::string& name, Color color) { setColors.SetColor(name, color); }
    void SetColor(std::span<const std::string> names, Color color) { setColors.SetColor(names, color); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, setColors);
        OPERATION(d, "SetColor",
                  static_cast<void (SetMaterialColors::*)(const std::string&, Color)>(&SetMaterialColors::SetColor));
    }

    MaterialColorHelper setColors;
};

}  // namespace game
