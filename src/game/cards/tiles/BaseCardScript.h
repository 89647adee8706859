#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardState.h"
#include "game/base/cards/DropResult.h"
#include "game/base/ui/SetTextCore.h"
#include "game/cards/tiles/CardParticle.h"

namespace game {

// What every card tile shows: rarity art, picture, title, level and the bar of duplicates, which a chest fills up
// before the player's eyes. A tile only reads its card, and hands texts and fills to its layout through events.
class BaseCardScript : public GameBehaviour {
public:
    // Takes the set away from whichever tile had it. An empty one only hides the present set.
    void SetCardParticles(Ref<CardParticle> particle, Vec2 scale = Vec2(1));
    void SetCardParticleScale(Vec2 scale);
    // The set on this tile, unless another tile has taken it since.
    Ref<CardParticle> CardParticles() const;
    void SetMultiplier(int amount, bool alwaysShow);
    void ShowProgression(bool show);
    // Shows an item card's amount in place of its level and bar.
    void SetupItem(const CardState& item, const DropResult& drop);
    void HideCurrencies();
    bool IsStageLocked() const { return isStageLocked; }

    HUB_PARTS(cardController, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, cardLevelIndicator, towerVisual, towerProgressBar, towerProgressFill);
        FIELDS(d, bannerOutline, cardBase, cardBanner, towerProgressFillNew, towerProgressFillComplete,
               towerProgressFillMaxLevel);
        FIELDS(d, lockedOverlay, upgradeIndicator, maxedMask, maxedFlair, useRarityColourForFlair);
        FIELDS(d, cardMoneyValue, cardGemValue, mediumCurrencyText, onChangeMoneyValue, onChangeGemValue);
        FIELDS(d, onChangeTitle, onChangeRarity, onChangeProgress, onChangeLevel, onChangeDuplicates,
               onChangeDuplicatesTotal, setLockedStageID, onChangeRarityColor);
        FIELDS(d, onChangeCurrentFill, onChangeCurrentFillNew, onCurrentFillAnimated, onNewCard, onHasDuplicates,
               setLockedStatus, onCurrentFillDoneAndFull);
        FIELDS(d, currentFillDelay, currentFillTime, formatAvailable, formatOldDuplicates, formatNewDuplicates);
        OPERATIONS(d, AnimateFillBar);
    }

    std::shared_ptr<CardState> card;
    Ref<Image> lockedOverlay;
    bool shouldAnimateFillbar = true;

protected:
    void OnInitialize() override {}

    void SetupBase(std::shared_ptr<CardState> state, bool nonLootcard);
    // For a chest's drop of `amount` copies, `counted` of which the bar shows from the start.
    void SetupDrop(std::shared_ptr<CardState> state, const DropResult& drop, std::uint32_t amount,
                   std::uint32_t counted);
    void SetProgress(std::uint64_t begin, std::uint64_t required);
    void UpdateLockedStageIndicator();
    void SetParticlesHidden(bool hidden);

    // Duplicates that a chest is adding and that the collection does not hold yet.
    std::uint32_t added = 0;
    std::uint64_t cardsNeeded = 0;
    Event<bool> onHasDuplicates;

private:
    int GetStageUnlocked() const;
    void UpdateCardsNeeded();
    void ShowRarity();
    void ShowIdentity();
    void ShowUpgradeReady(std::uint64_t duplicates);
    void LootCardSetup(std::uint32_t amount, std::uint32_t counted);
    void SetProgressAnimated(std::uint64_t begin, std::uint64_t add, std::uint64_t required);
    void AnimateFillBar();
    Task FillBar(float fill);
    void SetFillbarFinalState(float fill);

    Ref<Image> bannerOutline;
    Ref<Image> cardBase;
    Ref<Image> cardBanner;
    Ref<Image> cardLevelIndicator;
    Ref<Image> towerVisual;
    Ref<Object> towerProgressBar;
    Ref<Image> towerProgressFill;
    Ref<Image> towerProgressFillNew;
    Ref<Image> towerProgressFillComplete;
    Ref<Image> towerProgressFillMaxLevel;
    Ref<Image> upgradeIndicator;
    Ref<Image> maxedMask;
    Ref<Image> maxedFlair;
    bool useRarityColourForFlair = true;

    Ref<Object> cardMoneyValue;
    Ref<Object> cardGemValue;
    Ref<SetTextCore> mediumCurrencyText;
    Event<std::string> onChangeMoneyValue;
    Event<std::string> onChangeGemValue;

    Event<std::string> onChangeTitle;
    Event<std::string> onChangeRarity;
    Event<std::string> onChangeProgress;
    Event<int> onChangeLevel;
    Event<int> onChangeDuplicates;
    Event<int> onChangeDuplicatesTotal;
    Event<int> setLockedStageID;
    Event<Color> onChangeRarityColor;
    // The bar before a chest's copies, after them, and on its way there.
    Event<float> onChangeCurrentFill;
    Event<float> onChangeCurrentFillNew;
    Event<float> onCurrentFillAnimated;
    Event<bool> onNewCard;
    Event<bool> setLockedStatus;
    Event<> onCurrentFillDoneAndFull;

    // Below 0 the bar waits for an animation to call AnimateFillBar.
    float currentFillDelay = 0.1f;
    float currentFillTime = 0.2f;
    // {0} duplicates before, {1} needed, {2} added, {3} the new total.
    std::string formatAvailable = "{0}/{1}";
    std::string formatOldDuplicates = "{0}/{1}";
    std::string formatNewDuplicates = "{3}/{1}";

    Ref<CardParticle> towerParticles;
    TaskHandle filling;
    float newProgress = 0;
    bool isStageLocked = false;
};

}  // namespace game
