/*
 * Presents a won ally and lets taps move the animation on, from idle to the opened card and from
 * there to closing.
 */
#include "game/cards/allies/AllyUnlockUI.h"

#include "game/cards/collection/CardController.h"

namespace game {

REGISTER(AllyUnlockUI);

void AllyUnlockUI::RequestPage(CardID cardId) {
    if (IsRequestedOrVisible() || GetCardType(cardId) != CardType::ALLY) return;
    const auto state = controllers->cardController->GetCardState(cardId);
    // The win is already counted here, so a duplicate at level 4 starts at 3 and
    // AnimationEvent_UpLevel brings it to 4.
    isDuplicate = state->Level() >= 2;
    // Has to precede Setup, which chooses the colours by mode.
    allyCard->mode = AllyCardUI::AllyDisplayMode::Unlock;
    allyCard->Setup(state, false, isDuplicate ? 1 : 0);
    RequestPage();
}

void AllyUnlockUI::OpenPage() {
    InfoPopup::OpenPage();
    allyCard->Show();
    allyCard->UpdateLocalizedLevel();
}

void AllyUnlockUI::HandleUpdate() {
    if (Input::PointerHeld()) HandleClick();
}

void AllyUnlockUI::HandleClick() {
    const std::string_view state = animator->CurrentState();
    if (state == "GeneralScreen_Idle") animator->SetTrigger(isDuplicate ? "OpenDuplicate" : "Open");
    if (state == "GeneralScreen_Overview" && !IsClosing()) Close();
}

}  // namespace game
