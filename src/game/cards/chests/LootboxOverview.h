#pragma once

#include "game/Prelude.h"
#include "game/base/cards/DropResult.h"

namespace game {

class CardEffectsController;
class CardUIScript;
class GameBehaviour;

// The end of a chest opening as the player sees it: a tile for every distinct drop with its count, the reroll's and
// the extra drops' buttons, the gem balance and the claim button. The opening screen owns it and tells it what to
// show.
class LootboxOverview {
public:
    // How many there are of each distinct drop, in the order they were first counted.
    using CardCounter = OrderedMap<DropResult, std::uint32_t>;

    // Makes the tiles, once, as the screen is made.
    void Create();
    // The scale for many drops, taken once as the overview shows.
    void TakeCrowdedScale(std::size_t distinctDrops);
    // Sets the tiles up from the regular drops and then the extra ones kept apart, with `screen` as their parent,
    // hides the rest and fits the grid to the tiles shown.
    void Fill(const CardCounter& amounts, const CardCounter& amountsRV, GameBehaviour& screen,
              const CardEffectsController& effects, bool animateBars);
    Ref<Object> Content() const { return overviewContent; }

    void ShowRerollAllowed(bool allowed);
    void ShowRerollPrice(const std::string& price);
    void ShowRerollAffordable(bool affordable);
    void RefuseReroll();
    // The extra drops are offered for gems only: on the top button in the wide layout, else on the side one.
    void ShowExtraDrops(bool offered, bool wide);
    void ShowGems(const std::string& balance, bool extraDropsAffordable);
    // The screen went under another.
    void HideButtons();
    Object& GemsAmount() const;

    void HoldClaim();
    void EnableClaimButton();
    float ClaimButtonRVDelay() const { return claimButtonRVDelay; }

private:
    friend class LootboxOpeningScript;

    std::size_t FillTiles(const CardCounter& amounts, std::size_t firstTile, GameBehaviour& screen,
                          const CardEffectsController& effects, bool animateBars);
    // A short summary is enlarged to stand in the middle of the screen, in rows of two.
    void FitOverview(std::size_t shownTiles);

    Ref<Button> claimButton;
    // Time to notice the offer of extra drops.
    float claimButtonRVDelay = 1;
    int overviewMax = 12;
    Ref<CardUIScript> overviewTile;
    Ref<Object> overviewContent;
    Ref<GridLayout> overviewGrid;
    float overviewCardScale = 0.8f;
    Vec2 cardOverviewScale3x4{1};
    Vec2 cardOverviewScale2x3{1};
    Vec2 cardOverviewScale3x4_iPad{1};
    Ref<Text> setGemsAmount;
    Event<bool> onRerollAllowed;
    Event<bool> onRerollAffordable;
    // The extra drops' buttons turn grey without the gems for them.
    Event<bool> onExtraDropsAffordable;
    Event<std::string> onRerollPrice;
    Event<> onRerollCantAfford;
    Event<bool> onRVTopAllowed;
    Event<bool> onRVTopAllowedNoInternet;
    Event<bool> onRVTopAllowedDiamond;
    Event<bool> onRVSideAllowed;
    Event<bool> onRVSideAllowedNoInternet;
    Event<bool> onRVSideAllowedDiamond;

    std::vector<Ref<CardUIScript>> overviewCards;
    Vec2 overviewGridSize{0};
    int overviewColumns = 0;
    Vec2 overviewScale{1};
};

}  // namespace game
