/*
 * Opening the page, or uncovering it again, clears the pooled tiles and spawns them anew from the
 * card controller's present state. Each rebuild or tab switch then starts a layout task that sizes
 * the scroll content to the chosen tab. The tutorial part keeps two things: the card being taught,
 * which outlives a rebuild, and the object the hand points at, which has to be found again among
 * the new tiles. The late update moves the hand and the focus to that object every frame.
 */
#include "game/cards/screens/CollectionUIController.h"

#include "game/base/identity/CardID.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/tutorial/overlay/FocusScript.h"

#include "game/battle/stage/FirstStageScript.h"
#include "game/cards/collection/CardController.h"
#include "game/hub/GameController.h"
#include "game/services/analytics/Analytics.h"
#include "game/tutorial/TutorialGates.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/world/PlayerController.h"

namespace game {

REGISTER(CollectionUIController);

using enum TutorialStage;

// The tabs are initialized before ShowDefaultTAB, because a tab that turns on calls back through
// the page it was given here.
void CollectionUIController::OnInitialize() {
    cardController->Initialize(*this);
    allyCards->Initialize(*this);
    cardEffects->Initialize(*this);
    tabCards->Initialize(*this);
    tabAlly->Initialize(*this);
    ShowDefaultTAB();
    topUI->Initialize(*this);
    tabs->Hide();
}

void CollectionUIController::OpenPage() {
    InfoPopup::OpenPage();
    controllers->inGameMenu->OnCollectionOpened();
    ShowDefaultTAB();
    UpdateCollections();
    scrollRect->StopMovement();
    scrollRect->SetVerticalPosition(1);
    UpdateTabVisibility();
    Analytics::LogOpenCollection();
}

void CollectionUIController::UpdateTabVisibility() {
    const auto firstStage = controllers->stageActive.As<FirstStageScript>();
    // Applies to a FirstStageScript alone; in any other stage firstStage is null and the cohort
    // decides by itself. With waveActivateWorldMap at 5, the tabs stay hidden in waves 1 to 4.
    const bool tooEarly =
        firstStage && controllers->playerController->WaveOneBased() < firstStage->waveActivateWorldMap;
    tabs->SetActive(controllers->run.IsCohort({CohortType::StageTournament}) && !tooEarly);
}

// When a tab turns on, its SetIsOn enters this method a second time with the same tab. The inner
// call finds the flag already set and finishes, then the outer one repeats the same settings, and
// its RefreshLayout replaces the fit just started.
void CollectionUIController::SwitchToTab(CollectionTabs tab) {
    tabAlly->SetIsOn(tab == CollectionTabs::Allies);
    contentAlly->SetActive(tab == CollectionTabs::Allies);
    tabCards->SetIsOn(tab == CollectionTabs::Cards);
    contentCards->SetActive(tab == CollectionTabs::Cards);
    RefreshLayout();
}

void CollectionUIController::RefreshLayout() {
    // The screen lays itself out again each time it opens.
    if (!IsActiveInHierarchy()) return;
    // An earlier fit may still be waiting for its layout; left running, it could size the content
    // for the tab that was just left.
    fitting.Stop();
    const bool allies = tabAlly->IsOn();
    Log::Info(allies ? "Ally Tab" : "Cards Tab");
    fitting = StartTask(FitContent(allies ? contentAlly : contentCards));
}

// The size is read after the layout has been updated, and the scroll comes last because its
// position is a share of the content's new height. With no tutorial card selected, the last call
// does nothing.
Task CollectionUIController::FitContent(Ref<Object> tabContent) {
    co_await UpdateLayout(tabContent);
    content->SetSize({content->Size().x, tabContent->Size().y});
    HandleForcedScrollingToTutorialCard(selectedTutorialCard, true);
}

void CollectionUIController::ClearCards() {
    cardController->ClearActive();
    allyCards->ClearActive();
}

void CollectionUIController::UpdateCollections() {
    ClearCards();
    for (CardID id : {CardID::C_Roulette, CardID::C_Stash}) {
        const Ref<CardUIScript> tile = cardController->Spawn(id, *utilitiesCollection, cardScale);
        if (!tile) continue;
        tile->SetNewStickerVisibility(false);
        // Kept anew at each rebuild, since the tile from the previous one has been cleared.
        if (id == CardID::C_Roulette) cardTargetRoulette = &tile->GetObject();
    }
    for (const CollectionType& grid : collections) FillGrid(grid);
    for (CardID id : controllers->cardController->AllyCards())
        if (const Ref<AllyCardUI> tile = allyCards->Spawn(id, *generalsCollection, allyScale))
            tile->action = AllyCardUI::ClickEventAction::Inspect;
    // A hand that already points somewhere in this step is moved to the new roulette tile. For the
    // steps about a card, FitContent finds the new tile through selectedTutorialCard.
    if (controllers->run.IsInTutorial({ROULETTEUPGRADE2}) && tutorialHandTarget)
        tutorialHandTarget = cardTargetRoulette;
    RefreshLayout();
}

void CollectionUIController::FillGrid(const CollectionType& grid) {
    const CardController& cards = *controllers->cardController;
    const CardSet* family = cards.GetTypeSet(grid.contains);
    if (!family) return;
    const auto active = cards.GetActiveSlot(grid.contains);
    for (CardID id : family->cards) {
        if (!cards.IsCardVisible(id)) continue;
        const Ref<CardUIScript> tile = cardController->Spawn(id, grid.collection->GetObject(), cardScale);
        if (const auto owned = cards.GetCard(id)) {
            // Cleared after Spawn, so the tile is created while the card still has its flag as it
            // was.
            owned->newToDeck = false;
            tile->SetCardParticles(cardEffects->GetParticleSet(id, true));
        }
        tile->SetSelected(active && active->CardIDeither() == id);
        // Takes over the grid's tint but keeps the overlay's own transparency.
        if (Image* overlay = tile->lockedOverlay) overlay->color = grid.collection->color.WithAlpha(overlay->color.a);
    }
}

void CollectionUIController::HideCardEffects() {
    for (const Ref<CardUIScript>& tile : cardController->active)
        if (const Ref<CardParticle> set = tile->CardParticles()) set->Hide();
}

bool CollectionUIController::AllowedToClose() const {
    return InfoPopup::AllowedToClose() && !controllers->tutorial->BlockCollectionClose();
}

bool CollectionUIController::WaitForConditions() const {
    return isVisible || InfoPopup::WaitForConditions();
}

void CollectionUIController::Close() {
    // The IsClosing test keeps a second press from sending onClosing and scheduling the delayed
    // update again.
    if (!AllowedToClose() || IsClosing()) return;
    onClosing.Invoke();
    InfoPopup::Close();
    controllers->run.HandleCollectionUpdatesAfter(delayHandleUnlocks);
}

void CollectionUIController::SetClosed() {
    ClearCards();
    InfoPopup::SetClosed();
}

// The rebuild picks up whatever changed while another page lay on top, such as a card swapped into
// a slot.
void CollectionUIController::UnhideFromUnder(InfoPopup& closed) {
    InfoPopup::UnhideFromUnder(closed);
    if (isVisible) UpdateCollections();
}

void CollectionUIController::HandleUpdate() {
    if (IsRunning()) topUI->HandleUpdate();
}

void CollectionUIController::HandleScroll(Vec2 scroll) {
    tabCards->HandleScroll(scroll.y);
    tabAlly->HandleScroll(scroll.y);
}

// The scroll is forced first and the hand placed afterwards, so that it lands where the tile now
// is. Without a target the focus rests on the exit. Passing false moves the grid without showing a
// hidden hand again.
void CollectionUIController::OnLateUpdate() {
    if (!IsRunning()) return;
    const Vec2 exit = topUI->TargetExit()->Position();
    tutorialHandExit->SetPosition(exit);
    if (!tutorialHandTarget) return focus->GetObject().SetPosition(exit);
    HandleForcedScrollingToTutorialCard(selectedTutorialCard, false);
    tutorialHand->SetPosition(tutorialHandTarget->Position());
    focus->GetObject().SetPosition(tutorialHandTarget->Position());
}

void CollectionUIController::HandleForcedScrollingToTutorialCard(CardID target, bool show) {
    if (target == kNoCard) return;
    // Remembered even if no tile matches yet, so that a later fit can look for the card again. The
    // hand's target changes only when a tile is found.
    selectedTutorialCard = target;
    for (const Ref<CardUIScript>& tile : cardController->active) {
        if (tile->card->CardIDeither() != target) continue;
        tutorialHandTarget = &tile->GetObject();
        SetForcedScrollingTo(*tutorialHandTarget->Parent());
        break;
    }
    if (show) tutorialHand->Show();
}

// Turns the target's place in the content into a scroll position, where 1 is the top. In a content
// 1000 high, y = -200 gives 1 - 0.2 = 0.8; being above 0.75 it is pushed further up, to 0.85 with
// an offset of 0.05. At y = -500 the result is 0.5 and gets no offset. The clamp holds the pushed
// values within 0 to 1.
void CollectionUIController::SetForcedScrollingTo(const Object& target) {
    const float height = content->Size().y;
    if (height <= 0) return;
    const float y = content->ToLocal(target.Position()).y;
    float position = y >= 0 ? y / height : 1 + y / height;
    if (position > 0.75f)
        position += forcedScrollingOffset;
    else if (position < 0.25f)
        position -= forcedScrollingOffset;
    scrollRect->SetVerticalPosition(Clamp01(position));
}

void CollectionUIController::SetTutorialHardTarget(Ref<Object> target) {
    tutorialHand->Show();
    focus->Show();
    focus->ShowFocus();
    // Stored before the switch, so the given target stands for steps without a card of their own
    // and for a card whose tile is not found.
    tutorialHandTarget = target;
    switch (controllers->tutorial->CurrentTutorial()) {
        case ROULETTEUPGRADE2:
            tutorialHandTarget = cardTargetRoulette;
            // The utility row is the first.
            scrollRect->SetVerticalPosition(1);
            return DisableScrolling();
        case ARMORBREAKING_SWITCH3: return HandleForcedScrollingToTutorialCard(CardID::C_TowerArmorBreaking, true);
        case AA_TOWER_SWITCH3: return HandleForcedScrollingToTutorialCard(CardID::C_TowerAntiAir, true);
        case STCUPGRADE3: return HandleForcedScrollingToTutorialCard(CardID::C_TowerSTC, true);
        default: return;
    }
}

// The tab is switched first so that the right grid is active. If the page is active, the fit this
// starts scrolls to the card once more when the content has its final size. Scrolling stays
// disabled until HideTutorialHand or EnableScrolling.
void CollectionUIController::SetTutorialHandTarget(CardID cardId) {
    SwitchToTab(GetCardType(cardId) == CardType::ALLY ? CollectionTabs::Allies : CollectionTabs::Cards);
    DisableScrolling();
    HandleForcedScrollingToTutorialCard(cardId, true);
}

// Both fields have to go: with the card left selected, the next fit would find its tile and point
// the hand at it again. With hide false, the hand and the scrolling lock stay as they are.
void CollectionUIController::ResetTutorialHandTarget(bool hide) {
    tutorialHandTarget = nullptr;
    selectedTutorialCard = kNoCard;
    if (hide) HideTutorialHand();
}

void CollectionUIController::HideTutorialHand() {
    tutorialHand->Hide();
    focus->HideFocus();
    EnableScrolling();
}

}  // namespace game
