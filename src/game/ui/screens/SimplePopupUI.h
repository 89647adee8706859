#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/ui/AudioController.h"

namespace game {

// A screen that is all content, with a sound when it opens.
class SimplePopupUI : public InfoPopup {
public:
    void OpenPage() override;

    HUB_PARTS(audio);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        FIELDS(d, soundtype);
    }

private:
    AudioController::PopUpSoundType soundtype = AudioController::PopUpSoundType::Default;
};

}  // namespace game
