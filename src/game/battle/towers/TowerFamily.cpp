/*
 * Looks up the names that a family holds as text, so that a wrong one is reported together with
 * its family.
 */
#include "game/battle/towers/TowerFamily.h"

#include "engine/audio/Audio.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/cards/collection/TowerMaxStats.h"

namespace game {

void TowerFamily::Check() const {
    const std::string family = EnumText(type);
    const auto requirePool = [&](const std::string& pool) {
        // The field's type is compared as well, so naming some other field of BulletManager fails
        // too.
        Require(FamilyField<Ref<BulletController>, BulletManager>(pool),
                fmt::format("{} fires from \"{}\", which is no bullet pool of the BulletManager", family, pool));
    };
    requirePool(bullets);
    for (const auto& [attack, pool] : bulletsFor) requirePool(pool);
    // Only the sound may be left out: an empty name skips the lookup in the bank.
    Require(hitSound.empty() || Engine::Current().GetAudio().HasSound(hitSound),
            fmt::format("{} hits with \"{}\", which is no sound of the bank", family, hitSound));
    Require(FamilyField<MaxStats, TowerMaxStats>(maxStats),
            fmt::format("{} is measured against \"{}\", which is no field of TowerMaxStats", family, maxStats));
}

}  // namespace game
