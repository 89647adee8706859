#pragma once

#include "game/Prelude.h"
#include "game/base/identity/CardType.h"
#include "game/cards/tiles/CardUIScript.h"

namespace game {

// The panel of the overview and comparison screens: one card with its description, its damage and the button that
// buys its next level.
class UI_CardDetails : public GameBehaviour {
public:
    using SelectCallback = Action<std::shared_ptr<CardState>>;

    // Shows nothing until ApplyData. Without a callback there is no select button.
    void SetData(std::shared_ptr<CardState> state, std::uint32_t addedByLootbox, SelectCallback onSelectCallback);
    void ApplyData();
    void UpdateUpgradeButtonAffordability();

    void UpgradeCard();
    void OnSelectPressed();
    void OnStatDetailsPressed();

    Ref<Object> TutorialUpgradeButtonTarget() const { return tutorialUpgradeButtonTarget; }
    Ref<Object> TutorialSelectButtonTarget() const { return selectButton; }

    HUB_PARTS(infoBox, mediumCurrency, run, audio, artSettings);

    // A tower or the buy button's card levelled up here, before the page shows it.
    Event<CardType> onLevelledUp;

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, cardUI, upgradeButton, upgradeCardsText, upgradeMaxed, upgradeCostText,
                        tutorialUpgradeButtonTarget, selectButton);
        REQUIRED_FIELDS(d, stats, multiplierTextCurrent, multiplierTextNext, dpsText, infoText, upgradeParticles);
        FIELDS(d, onCardUpgraded, onHasNextLevel, particleScale, delayParticle);
        OPERATIONS(d, UpgradeCard, OnSelectPressed, OnStatDetailsPressed);
    }

protected:
    void OnInitialize() override { cardUI->Initialize(*this); }

private:
    void Refresh();
    void UpdateUpgradeButtons();
    void UpdateStatistics();
    void PerformCardUpgrade();
    void VisualizeCardUpgrade();
    Task ShowParticlesLater();
    Task RefreshLater();
    Color PriceColor(bool met) const;

    Ref<CardUIScript> cardUI;
    Ref<Object> upgradeButton;
    Ref<SetTextCore> upgradeCardsText;
    Ref<Object> upgradeMaxed;
    Ref<SetTextCore> upgradeCostText;
    Ref<Object> tutorialUpgradeButtonTarget;
    Ref<Object> selectButton;
    Ref<Object> stats;
    Ref<SetTextCore> multiplierTextCurrent;
    Ref<SetTextCore> multiplierTextNext;
    Ref<SetTextCore> dpsText;
    Ref<SetTextCore> infoText;
    // For the stash and buy-button cards; a tower card has the upgrade screen.
    Ref<ParticleSystem> upgradeParticles;
    Event<> onCardUpgraded;
    Event<bool> onHasNextLevel;
    Vec2 particleScale{1};
    float delayParticle = 0.5f;

    std::shared_ptr<CardState> cardState;
    std::uint32_t cardsAddedByLootbox = 0;
    SelectCallback onCardSelected;
};

}  // namespace game
