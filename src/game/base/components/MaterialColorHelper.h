#pragma once

#include "game/Prelude.h"

namespace game {

// Named colours that several graphics can share.
struct Material {
    static constexpr void Describe(auto& d) { FIELDS(d, colors); }

    OrderedMap<std::string, Color> colors;
};

// Writes colours to a material, or to a private copy of it that is made on first use.
class MaterialColorHelper {
public:
    Material& GetMaterial();
    void SetColor(const std::string& name, Color color) { GetMaterial().colors[name] = color; }
    void SetColor(std::span<const std::string> names, Color color);
    // From now on writes to this material, which others may use too.
    void SetSharedMaterial(std::shared_ptr<Material> instance);

    static constexpr void Describe(auto& d) { FIELDS(d, isShared, material); }

    bool isShared = true;
    std::shared_ptr<Material> material;

private:
    std::shared_ptr<Material> target;
};

}  // namespace game
