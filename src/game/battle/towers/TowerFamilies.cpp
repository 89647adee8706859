/*
 * Indexes the loaded families by the number of their type, so that Find needs only a bounds check
 * and one read. The table holds plain pointers into `families`, so OnLoaded must run before Find
 * and again whenever that list changes.
 */
#include "game/battle/towers/TowerFamilies.h"

#include "engine/audio/Audio.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/cards/collection/TowerMaxStats.h"

namespace game {

const TowerFamily* TowerFamilies::Find(TowerType type) const {
    // A negative number turns into a huge index here and fails the bounds check like any other
    // unknown type.
    const auto index = static_cast<std::size_t>(type);
    return index < byType.size() ? byType[index] : nullptr;
}

void TowerFamilies::OnLoaded() {
    byType.clear();
    for (const std::shared_ptr<TowerFamily>& family : families) {
        if (!family) continue;
        const auto index = static_cast<std::size_t>(family->type);
        if (index >= byType.size()) byType.resize(index + 1);
        // Of two families with one type the first stays; Check is what reports the second.
        if (!byType[index]) byType[index] = family.get();
    }
}

void TowerFamilies::Check() const {
    for (const TowerType type : EnumValues<TowerType>()) {
        const auto count = algo::CountIf(families, [&](const auto& family) { return family && family->type == type; });
        Require(count == 1,
                fmt::format("there is {} tower family for {}", count == 0 ? "no" : "more than one", EnumText(type)));
    }
}

}  // namespace game
