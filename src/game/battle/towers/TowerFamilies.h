#pragma once

#include "game/Prelude.h"
#include "game/base/identity/AttackType.h"
#include "game/base/identity/BoonType.h"
#include "game/base/identity/TowerType.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/stats/TowerColor.h"

namespace game {

// Every tower family, one for each tower type.
class TowerFamilies {
public:
    // Null only for a number that names no tower type.
    const TowerFamily* Find(TowerType type) const;

    void OnLoaded();
    void Check() const;
    static constexpr void Describe(auto& d) { REQUIRED_FIELDS(d, families); }

    std::vector<std::shared_ptr<TowerFamily>> families;

private:
    // By the type's number.
    std::vector<const TowerFamily*> byType;
};

}  // namespace game
