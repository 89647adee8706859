/*
 * Flies an enlarged copy of a tapped tile to the details position and back again. Begin hides the
 * tile and starts the outward flight together with a delayed callback; PlayBackward schedules
 * DelayedClose, which starts FlyBack, and CloseAndCleanup makes the tile visible again at the end.
 * isShowing stays true from Begin to CloseAndCleanup, so a second PlayForward in between does
 * nothing.
 */
#include "game/cards/tiles/CardInspectAnimScript.h"

#include "game/cards/screens/CollectionUIController.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/hub/GameController.h"
#include "game/ui/screens/InfoScript.h"

namespace game {

REGISTER(CardInspectAnimScript);

void CardInspectAnimScript::OnInitialize() {
    scalingCard->Initialize(*this);
    scalingAlly->Initialize(*this);
    CloseAndCleanup();
}

void CardInspectAnimScript::PlayForward(CardUIScript& card, Action<> callAfterDelay) {
    if (isShowing) return;
    scalingAlly->Hide();
    scalingCard->Show();
    scalingCard->Setup(card.GetCardState(), true, card.Added());
    // Setup with the lock check may have shown the sticker and chosen a click action, so both are
    // undone after it, not before.
    scalingCard->SetNewStickerVisibility(false);
    scalingCard->action = CardUIScript::ClickEventAction::None;
    SetCardParticles(card.GetCardState()->CardIDeither());
    Begin(card, std::move(callAfterDelay));
}

void CardInspectAnimScript::PlayForward(AllyCardUI& card, Action<> callAfterDelay) {
    if (isShowing) return;
    scalingCard->Hide();
    scalingAlly->Setup(card, true, 0);
    Begin(card, std::move(callAfterDelay));
}

void CardInspectAnimScript::Begin(GameBehaviour& tile, Action<> callAfterDelay) {
    isShowing = true;
    afterDelay = std::move(callAfterDelay);
    selectedCard = &tile;
    dynamic_cast<ITurnInvisible&>(tile).SetInvisible(true);
    Show();
    GetObject().SetAsLastSibling();
    cardSpawn->Show();
    StartTask(HandleScalingAnimation(&tile.GetObject(), detailsTarget));
    onShowCardDetails.Invoke();
    CallAfter(delayModal, &CardInspectAnimScript::AfterDelay);
}

// The set is instantiated under the enlarged card, so this copy belongs to the animation, and
// CloseAndCleanup destroys it without touching the registered set. A card without a set passes on
// the null that the last cleanup left in cardParticle.
void CardInspectAnimScript::SetCardParticles(CardID cardID) {
    if (const Ref<CardParticle> set = controllers->infoBox->collectionUI()->cardEffects->GetParticleSet(cardID, false))
        cardParticle = Instantiate(set, &scalingCard->GetObject());
    scalingCard->SetCardParticles(cardParticle);
}

void CardInspectAnimScript::AfterDelay() {
    afterDelay();
}

void CardInspectAnimScript::PlayBackward() {
    if (isShowing) CallAfter(delayClose, &CardInspectAnimScript::DelayedClose);
}

void CardInspectAnimScript::DelayedClose() {
    // An outward flight that is still running would move cardSpawn against the flight back, so it
    // has to stop before FlyBack starts.
    StopAllTasks();
    onHideCardDetails.Invoke();
    StartTask(FlyBack());
}

Task CardInspectAnimScript::FlyBack() {
    // The card may have gained a level while it was out.
    if (scalingCard->IsActiveSelf()) scalingCard->Setup(scalingCard->GetCardState(), false, scalingCard->Added());
    // With no tile left to return to, the flight is skipped and only the cleanup runs.
    if (selectedCard) co_await HandleScalingAnimation(detailsTarget, &selectedCard->GetObject());
    CloseAndCleanup();
}

Task CardInspectAnimScript::HandleScalingAnimation(Ref<Object> from, Ref<Object> to) {
    // Both ends are read anew in each frame, so a moving target is followed, and losing either one
    // ends the flight. At speed 3 and 0.1 seconds a frame, progress takes the values 0.3, 0.6, 0.9
    // and 1.2, and the loop stops after that fourth step.
    for (float progress = 0; progress <= 1 && from && to;) {
        progress += Time::Delta() * speed;
        const float eased = Eased(Ease::Out, progress);
        cardSpawn->SetPosition(Lerp(from->Position(), to->Position(), eased));
        // Dividing by this object's own world scale turns a world scale into a local one: 3 under
        // a scale of 2 becomes 1.5.
        cardSpawn->SetLocalScale(Lerp(from->WorldScale(), to->WorldScale(), eased) / GetObject().WorldScale());
        co_await NextFrame{};
    }
}

void CardInspectAnimScript::CloseAndCleanup() {
    // This also runs at initialization with no card out, so the steps below have to accept empty
    // references. Pending delayed calls go first, or an old AfterDelay could fire once its
    // callback is gone.
    CancelCalls();
    afterDelay = nullptr;
    if (auto* tile = dynamic_cast<ITurnInvisible*>(selectedCard.Get())) tile->SetInvisible(false);
    selectedCard = nullptr;
    if (cardParticle) std::exchange(cardParticle, nullptr)->GetObject().Destroy();
    isShowing = false;
    cardSpawn->Hide();
    Hide();
}

}  // namespace game
