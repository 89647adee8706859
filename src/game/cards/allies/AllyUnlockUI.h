#pragma once

#include "game/Prelude.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/allies/AllyCardUI.h"

namespace game {

// Announces an ally that was just won. Its animation leads: a tap opens the card, the clip steps up the level and the
// boons of a duplicate, and another tap closes the screen.
class AllyUnlockUI : public InfoPopup {
public:
    using InfoPopup::RequestPage;
    void RequestPage(CardID cardId);
    void OpenPage() override;
    void HandleUpdate() override;
    void HandleBackButton() override { HandleClick(); }

    HUB_PARTS(cardController);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, allyCard);
        OPERATIONS(d, AnimationEvent_UpLevel, AnimationEvent_UpStatA, AnimationEvent_UpStatB, AnimationEvent_UpStatC);
    }

private:
    void HandleClick();
    void AnimationEvent_UpLevel() { allyCard->SetLevel(allyCard->Level() + 1); }
    void AnimationEvent_UpStatA() { allyCard->HandleTextForStat(0); }
    void AnimationEvent_UpStatB() { allyCard->HandleTextForStat(1); }
    void AnimationEvent_UpStatC() { allyCard->HandleTextForStat(2); }

    Ref<AllyCardUI> allyCard;
    bool isDuplicate = false;
};

}  // namespace game
