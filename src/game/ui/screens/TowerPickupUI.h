#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Introduces a new tower, or the tower that answers a new kind of creep, and remembers that it was read.
class TowerPickupUI : public InfoPopup {
public:
    static constexpr std::string_view SAVE_ShownTowerPickupInfo = "ShownTowerPickupInfo";

    void OpenPage() override;
    void ClickClose() override;

    HUB_PARTS(prefs, audio);
};

}  // namespace game
