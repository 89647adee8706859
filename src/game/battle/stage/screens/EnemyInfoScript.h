#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/base/ui/SetTextCore.h"

namespace game {

// Introduces a kind of enemy before its first wave.
class EnemyInfoScript : public InfoPopup {
public:
    // Without an icon the picture keeps its own.
    void SetCreepInfo(Color color, const std::string& name, const std::string& info, Sprite icon);
    void OpenPage() override;
    void Close() override;

    HUB_PARTS(audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        FIELDS(d, CreepSprite, CreepTitle, CreepInfo);
    }

private:
    Ref<Image> CreepSprite;
    Ref<SetTextCore> CreepTitle;
    Ref<SetTextCore> CreepInfo;
};

}  // namespace game
