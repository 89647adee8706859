#pragma once

#include "game/Prelude.h"
#include "game/base/CohortType.h"
#include "game/base/ui/CameraShakeArray.h"
#include "game/base/ui/InfoPopup.h"
#include "game/cards/chests/CardLootboxScript.h"
#include "game/cards/chests/LootboxDefinition.h"
#include "game/cards/chests/LootboxOverview.h"
#include "game/cards/tiles/CardUIScript.h"

namespace game {

// The screen on which the first queued chest is opened. A tap opens it, its cards are revealed one by one, and an
// overview offers a reroll and extra drops. Nothing is granted before the claim, and until then the roll stays in the
// profile, so an opening that is cut short resumes with the same cards.
class LootboxOpeningScript : public InfoPopup {
public:
    // How one kind of chest looks.
    struct ChestRaritySetting {
        static constexpr void Describe(auto& d) {
            REQUIRED_FIELDS(d, chestTop, chestTopOpen, chestBottom);
            FIELDS(d, coinBasic, coinFlat, coinPos, chestTopWidth, title, glow);
        }

        Sprite chestTop;
        Sprite chestTopOpen;
        Sprite chestBottom;
        // The token that leaps out of the chest, and the one that floats above it until it is opened.
        Sprite coinBasic;
        Sprite coinFlat;
        Vec2 coinPos{0};
        float chestTopWidth = 464;
        Term title;
        Color glow;
    };

    // The hub asks every frame while the battle runs: shows the screen for the first queued lootbox, unless a bought
    // one still waits for its gems to fly. True as Push says.
    bool OpenWhenDue();
    // Shows the screen unless it is up already or the consent or notification question is loaded. True when it rolled
    // the lootbox anew: the caller saves then, before any of its cards can be seen, or leaving would be a free reroll.
    bool Push();

    void OpenPage() override;
    void Close() override;
    void SetClosed() override;
    bool AllowedToClose() const override;
    void HandleUpdate() override;
    void UnhideFromUnder(InfoPopup& closed) override;
    void TriggerShow() override;
    void TriggerHide() override;

    // The animation calls this once the chest stands open, and again after a reroll or extra drops.
    void StartCardReveal();
    void StartScreenShake(CardRarity rarity);
    void UpdateOverview();

    void ClaimLootbox();
    // The chest's cards claimed and the screen closing.
    Event<> onClaimed;
    void RerollLootbox();
    void OnExtraCardAwardedByUseDiamond();
    void ShowExtraCardRV();
    void TestTheBox();

    void Check() const;
    HUB_PARTS(ads, adService, cardController, economy, hapticController, infoBox, mediumCurrency, playerController,
              premium, run, audio, gameSettings);

    static constexpr void Describe(auto& d) {
        InfoPopup::Describe(d);
        REQUIRED_FIELDS(d, setChestTop, setChestTopOpen, setChestBottom, setCoinBasic, setCoinFlat, setCoinTransform,
                        lootboxTitle, lootCard);
        REQUIRED_FIELDS(d, lootboxLooks);
        FIELDS(d, defaultFallback, onLootboxGlow, clickEnableAfter, particleScale, claimDelay, showLootboxCounter,
               setLootboxCounter, screenshakes, TestBoxNamed);
        PART_REQUIRED_FIELDS(d, overview, claimButton, overviewTile, overviewContent, overviewGrid, setGemsAmount);
        PART_FIELDS(d, overview, claimButtonRVDelay, overviewMax, overviewCardScale, cardOverviewScale3x4,
                    cardOverviewScale2x3, cardOverviewScale3x4_iPad);
        FIELDS(d, mergeRVDropsWithNormal);
        PART_FIELDS(d, overview, onRerollAllowed, onRerollAffordable, onRerollPrice, onRerollCantAfford);
        FIELDS(d, onModalState);
        PART_FIELDS(d, overview, onExtraDropsAffordable, onRVTopAllowed, onRVTopAllowedNoInternet,
                    onRVTopAllowedDiamond, onRVSideAllowed, onRVSideAllowedNoInternet, onRVSideAllowedDiamond);
        OPERATIONS(d, StartCardReveal, FireHapticFeedback, ClaimLootbox, RerollLootbox, OnExtraCardAwardedByUseDiamond,
                   ShowExtraCardRV, TestTheBox);
    }

    // Rolls for the collection as it stands, and leaves the chest's fallback cards set on it.
    static LootBoxResult Roll(CardController& cards, const LootBoxData& catalogue, CohortType cohort,
                              const LootboxDefinition& lootbox, const LootDropTable& defaultTable);

    // The name of the look that a kind of chest wears in lootboxLooks; empty for a kind that has none.
    static std::string_view LookName(LootBoxType type);
    // The look of its own, or the fallback's; null when neither has one.
    const ChestRaritySetting* FindLook(LootBoxType type) const;

protected:
    void OnCreate() override;

private:
    using CardCounter = LootboxOverview::CardCounter;
    // Waiting for the first tap; the chest or its cards are moving; the overview takes presses; claimed.
    enum class Phase { Closed, Revealing, Overview, Claimed };

    static constexpr std::string_view kOpenChestTrigger = "OpenChest";
    static constexpr std::string_view kOverviewTrigger = "Overview";
    static constexpr std::string_view kRerollTrigger = "Reroll";
    static constexpr std::string_view kExtraCardTrigger = "ThirdCard";

    void RollLootbox();
    // Saves a roll that the screen made itself, as a reroll, so that leaving does not undo it.
    void KeepRoll();
    // False when the chest cannot be rolled; it is then given up and the screen closes.
    bool PrepReveal();
    // False for a stored roll that the definitions have outgrown.
    bool IsRollUsable() const;
    void Abandon();
    void EnableClick();
    void HandleTap();
    Task RevealCards();
    void GrantDrops();
    void SetRarity(LootBoxType type);
    void UpdateLootboxCounters(int offset);
    void FireHapticFeedback();

    void ShowOverview();
    void UpdateButtonStates();
    void UpdateGemCounter();
    void UpdateRerollAffordability();
    void EnableClaimButton() { overview.EnableClaimButton(); }
    void OnExtraCardRVAwarded();
    void PrepExtraCardReveal();
    BigValue CalculateRerollPrice() const;
    bool IsRerollAllowed() const;
    bool IsExtraCardRVAllowed() const;
    bool UsesWideLayout() const;

    Ref<Image> setChestTop;
    Ref<Image> setChestTopOpen;
    Ref<Image> setChestBottom;
    Ref<Image> setCoinBasic;
    Ref<Image> setCoinFlat;
    Ref<Object> setCoinTransform;
    Ref<Text> lootboxTitle;
    Event<Color> onLootboxGlow;
    LootBoxType defaultFallback = LootBoxType::Beginner;
    // The looks by name (chestBeginner, chestIntermidiate, ...); LookName says which one a kind of chest wears. A kind
    // of chest with no look of its own looks like `defaultFallback`.
    OrderedMap<std::string, ChestRaritySetting> lootboxLooks;

    Ref<CardLootboxScript> lootCard;
    Vec2 particleScale{1};
    float clickEnableAfter = 0.25f;
    // Keeps the tap that sent the last card away from also claiming.
    float claimDelay = 0.3f;
    Event<bool> showLootboxCounter;
    Event<int> setLootboxCounter;
    Ref<CameraShakeArray> screenshakes;
    std::string TestBoxNamed = "Beginner_Box";

    LootboxOverview overview;
    bool mergeRVDropsWithNormal = true;
    Event<bool> onModalState;

    std::shared_ptr<LootboxDefinition> chestToOpen;
    Phase phase = Phase::Closed;
    std::vector<DropResult> revealOrder;
    CardCounter cardAmounts;
    CardCounter cardAmountsRV;
    double claimTimer = 0;
    // The overview has shown this roll once, so its bars do not fill again.
    bool skipFillbar = false;
    bool extraCardRVAwarded = false;
    // A roll that nothing has saved yet.
    bool rollToKeep = false;
};

}  // namespace game
