/*
 * Creates the material and the write target on first use.
 */
#include "game/base/components/MaterialColorHelper.h"

namespace game {

Material& MaterialColorHelper::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    // The choice is made once: while target is set, a later change to isShared or material has no
    // effect here.
    if (!target) target = isShared ? material : std::make_shared<Material>(*material);
    return *target;
}

void MaterialColorHelper::SetColor(std::span<const std::string> names, Color color) {
    for (const std::string& name : names) SetColor(name, color);
}

void MaterialColorHelper::SetSharedMaterial(std::shared_ptr<Material> instance) {
    isShared = false;
    target = std::move(instance);
}

}  // namespace game
