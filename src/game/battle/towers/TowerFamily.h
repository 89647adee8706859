#pragma once

#include "game/Prelude.h"
#include "game/base/identity/AttackType.h"
#include "game/base/identity/BoonType.h"
#include "game/base/identity/TowerType.h"
#include "game/battle/towers/stats/TowerColor.h"

namespace game {

// What sets one tower type apart wherever no card is at hand: the colour that stands for it, the sound of its hits,
// the pools its bullets come from, the ally boon that strengthens it, the maxima its cards are measured against and
// whether its towers fire in a barrage.
// Each is written in a file of content/cards/families/. Pools and maxima go by the names of their fields in
// BulletManager and TowerMaxStats.
struct TowerFamily : TowerColor {
    void Check() const;
    static constexpr void Describe(auto& d) {
        REQUIRED_FIELDS(d, type, colourBase, bullets, maxStats);
        FIELDS(d, bulletsFor, hitSound, boon, barrage);
    }

    // Used for every attack type that `bulletsFor` does not list.
    std::string bullets;
    OrderedMap<AttackType, std::string> bulletsFor;
    // Empty for hits that make no sound of their own.
    std::string hitSound;
    BoonType boon = BoonType::None;
    std::string maxStats;
    // Its towers show their barrage particles while they can fire.
    bool barrage = false;
};

// The field of a Holder that a family names, when it is a Member; null otherwise.
template <class Member, class Holder>
const FieldInfo* FamilyField(std::string_view name) {
    const FieldInfo* field = TypeOf<Holder>().FindField(name);
    return field && &field->type() == &TypeOf<Member>() ? field : nullptr;
}

}  // namespace game
