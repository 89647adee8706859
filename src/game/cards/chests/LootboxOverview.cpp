/*
 * Turns the counted drops of a chest opening into a grid of tiles and passes the state of the
 * buttons and the gem balance on through events. Create makes a fixed pool of tiles and notes the
 * grid's cell size and columns before anything changes them. Fill then writes the drops into the
 * pool, hides the tiles left over and fits the grid to the number used. TakeCrowdedScale only
 * stores a scale, which FitOverview applies from five tiles on, so it has to run before Fill to
 * have an effect.
 */
#include "game/cards/chests/LootboxOverview.h"

#include "game/base/GameBehaviour.h"
#include "game/base/ui/ScreenInfo.h"
#include "game/cards/tiles/CardEffectsController.h"
#include "game/cards/tiles/CardUIScript.h"
#include "platform/Services.h"

namespace game {

namespace {

// From these numbers of tiles on, squat screens shrink the overview.
constexpr std::size_t kCrowdedOnTablet = 5;
constexpr std::size_t kCrowded = 10;
// Up to this many tiles stand in rows of two, as large as the room between the heading and the buttons allows.
constexpr std::size_t kFewCards = 4;
constexpr int kFewCardsColumns = 2;
constexpr float kFewCardsScale = 1.55f;

using Aspect = ScreenInfo::AspectRatioType;

}  // namespace

// FitOverview overwrites the grid's columns and Fill its cell size, so both are noted here first.
// A second call would add another overviewMax tiles to the pool.
void LootboxOverview::Create() {
    overviewGridSize = overviewGrid->cellSize;
    overviewColumns = overviewGrid->columns;
    for (int i = 0; i < overviewMax; ++i) overviewCards.push_back(Instantiate(overviewTile, overviewContent));
}

// The ranges don't overlap, so at most one of the three scales is taken. Seven tiles on an iPad
// take the iPad scale, twelve on a 3x4 portrait screen take the 3x4 one, and four leave the scale
// at 1.
void LootboxOverview::TakeCrowdedScale(std::size_t count) {
    const Aspect aspect = ScreenInfo::AspectRatio();
    Vec2 scale(1);
    if (count >= kCrowded && aspect == Aspect::Port_3x4) scale = cardOverviewScale3x4;
    if (count >= kCrowded && aspect == Aspect::Port_2x3) scale = cardOverviewScale2x3;
    if (count >= kCrowdedOnTablet && count < kCrowded && platform::Get().device.IsIPad())
        scale = cardOverviewScale3x4_iPad;
    overviewScale = scale;
}

void LootboxOverview::FitOverview(std::size_t shownTiles) {
    // A few cards in one short row would be lost in the screen.
    const bool few = shownTiles <= kFewCards;
    // Both properties are written in either case, so a long summary after a short one gets its
    // columns and scale back.
    overviewGrid->columns = few ? kFewCardsColumns : overviewColumns;
    overviewContent->SetLocalScale(few ? Vec2(kFewCardsScale) : overviewScale);
}

void LootboxOverview::Fill(const CardCounter& amounts, const CardCounter& amountsRV, GameBehaviour& screen,
                           const CardEffectsController& effects, bool animateBars) {
    // Worked out from the noted size and not from the current one, so that filling again doesn't
    // shrink the cells further.
    overviewGrid->SetCellSize(overviewGridSize * overviewCardScale);
    // The inner call runs first and returns the first free tile for the extra drops. With 3
    // regular and 2 extra drops it returns 3, the outer call returns 5, and the tiles from index 5
    // on are hidden.
    const std::size_t used =
        FillTiles(amountsRV, FillTiles(amounts, 0, screen, effects, animateBars), screen, effects, animateBars);
    FitOverview(used);
    for (std::size_t i = used; i < overviewCards.size(); ++i) {
        overviewCards[i]->action = CardUIScript::ClickEventAction::None;
        overviewCards[i]->Hide();
    }
}

std::size_t LootboxOverview::FillTiles(const CardCounter& amounts, std::size_t firstTile, GameBehaviour& screen,
                                       const CardEffectsController& effects, bool animateBars) {
    std::vector<CardCounter::Entry> order(amounts.begin(), amounts.end());
    // Tiles follow the card ids, and drops that share an id keep the order in which they were
    // counted.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first.id < b.first.id; });
    std::size_t next = firstTile;
    for (const auto& [drop, amount] : order) {
        // Drops beyond the pool get no tile. The returned index then equals the pool's size, which
        // leaves Fill nothing to hide.
        if (next == overviewCards.size()) break;
        CardUIScript& tile = *overviewCards[next++];
        tile.GetObject().SetLocalScale(overviewCardScale);
        tile.SetCardParticles(effects.GetParticleSet(drop.id, false));
        tile.Show();
        tile.shouldAnimateFillbar = animateBars;
        tile.Initialize(screen, drop, amount);
    }
    return next;
}

void LootboxOverview::ShowRerollAllowed(bool allowed) {
    onRerollAllowed.Invoke(allowed);
}

void LootboxOverview::ShowRerollPrice(const std::string& price) {
    onRerollPrice.Invoke(price);
}

void LootboxOverview::ShowRerollAffordable(bool affordable) {
    onRerollAffordable.Invoke(affordable);
}

void LootboxOverview::RefuseReroll() {
    onRerollCantAfford.Invoke();
}

// At most one of the two gem buttons is on, and neither without an offer. The other four variants
// are switched off on each call.
void LootboxOverview::ShowExtraDrops(bool offered, bool wide) {
    onRVTopAllowedDiamond.Invoke(offered && wide);
    onRVSideAllowedDiamond.Invoke(offered && !wide);
    for (Event<bool>* unused :
         {&onRVTopAllowed, &onRVTopAllowedNoInternet, &onRVSideAllowed, &onRVSideAllowedNoInternet})
        unused->Invoke(false);
}

void LootboxOverview::ShowGems(const std::string& balance, bool extraDropsAffordable) {
    setGemsAmount->SetText(balance);
    onExtraDropsAffordable.Invoke(extraDropsAffordable);
}

void LootboxOverview::HideButtons() {
    for (Event<bool>* button : {&onRerollAllowed, &onRVSideAllowed, &onRVTopAllowed}) button->Invoke(false);
}

Object& LootboxOverview::GemsAmount() const {
    return setGemsAmount->GetObject();
}

void LootboxOverview::HoldClaim() {
    claimButton->SetInteractable(false);
}

void LootboxOverview::EnableClaimButton() {
    claimButton->SetInteractable(true);
}

}  // namespace game
