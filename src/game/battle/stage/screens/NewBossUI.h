/*
 * Declares a pop-up whose picture and two texts are optional, so the opening code checks each one
 * before using it.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"

namespace game {

// Introduces bosses.
class NewBossUI : public InfoPopup {
public:
    void OpenPage() override;

    HUB_PARTS(audio, artSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        FIELDS(d, BossSprite, BossTitle, BossInfo);
    }

private:
    Ref<Image> BossSprite;
    Ref<Text> BossTitle;
    Ref<Text> BossInfo;
};

}  // namespace game
