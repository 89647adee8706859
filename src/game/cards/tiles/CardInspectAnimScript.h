#pragma once

#include "game/Prelude.h"
#include "game/cards/allies/AllyCardUI.h"
#include "game/cards/tiles/CardUIScript.h"

namespace game {

// Lifts a tapped tile out of its grid: an enlarged copy flies to where the card's screen is about to open, and back
// when that screen has closed.
class CardInspectAnimScript : public GameBehaviour {
public:
    // Ignored while another card is out. The callback runs after `delayModal`.
    void PlayForward(CardUIScript& card, Action<> callAfterDelay);
    void PlayForward(AllyCardUI& card, Action<> callAfterDelay);
    void PlayBackward();
    void CloseAndCleanup();
    bool IsShowing() const { return isShowing; }

    HUB_PARTS(infoBox);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, detailsTarget, cardSpawn, scalingCard, scalingAlly);
        FIELDS(d, speed, delayModal, delayClose, onShowCardDetails, onHideCardDetails);
    }

protected:
    void OnInitialize() override;

private:
    void Begin(GameBehaviour& tile, Action<> callAfterDelay);
    void SetCardParticles(CardID cardID);
    void AfterDelay();
    void DelayedClose();
    Task HandleScalingAnimation(Ref<Object> from, Ref<Object> to);
    Task FlyBack();

    // Flights per second.
    float speed = 3;
    float delayModal = 0.2f;
    float delayClose = 0.3f;
    // The copy takes this object's place and scale.
    Ref<Object> detailsTarget;
    Ref<Object> cardSpawn;
    Ref<CardUIScript> scalingCard;
    Ref<AllyCardUI> scalingAlly;
    Event<> onShowCardDetails;
    Event<> onHideCardDetails;

    // Always an ITurnInvisible.
    Ref<GameBehaviour> selectedCard;
    Ref<CardParticle> cardParticle;
    Action<> afterDelay;
    bool isShowing = false;
};

}  // namespace game
