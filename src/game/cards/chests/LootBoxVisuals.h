#pragma once

#include "game/Prelude.h"
#include "game/base/identity/LootBoxType.h"

namespace game {

struct LootBoxVisualData {
    static constexpr void Describe(auto& d) { FIELDS(d, name, icon, bigIcon); }

    std::string name;
    Sprite icon;
    Sprite bigIcon;
};

// The pictures that stand for each kind of chest outside the opening screen.
struct LootBoxVisuals {
    // A kind with no picture of its own looks like the gift.
    const LootBoxVisualData& Get(LootBoxType type) const;

    static constexpr void Describe(auto& d) { FIELDS(d, gift, levelup, beginner, intermediate, master, boss); }

    LootBoxVisualData gift{"Free Chest", {}, {}};
    LootBoxVisualData levelup{"Level-up Chest", {}, {}};
    LootBoxVisualData beginner{"Beginner Chest", {}, {}};
    LootBoxVisualData intermediate{"Intermediate Chest", {}, {}};
    LootBoxVisualData master{"Master Chest", {}, {}};
    LootBoxVisualData boss{"Boss Chest", {}, {}};
};

}  // namespace game
