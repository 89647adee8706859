/*
 * Looks up art by tower type, card rarity or gem pack, and decides how the collection's tabs are
 * drawn.
 */
#include "game/hub/ArtSettings.h"

#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/creeps/EnemyVisual.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/stash/StashBorderArtData.h"
#include "game/cards/chests/LootBoxVisuals.h"
#include "game/cards/tiles/CardVisual.h"
#include "game/economy/offers/IAP_GemPackID.h"
#include "game/economy/offers/OfferArtSettingsObject.h"
#include "game/ui/Theme.h"

namespace game {

REGISTER(ArtSettings);

namespace {

// Scans in list order, so with duplicate keys the earlier entry wins. The result points into the
// vector and is valid only until that vector changes.
template <class Entry, class Key>
const Entry* FindFirst(const std::vector<Entry>& entries, Key Entry::*member, Key key) {
    for (const Entry& entry : entries)
        if (entry.*member == key) return &entry;
    return nullptr;
}

}  // namespace

// Defined here, with the destructor, because the header only declares the element types of its
// vectors, and these need the full types.
ArtSettings::ArtSettings() = default;

ArtSettings::~ArtSettings() = default;

const TowerColor* ArtSettings::GetTowerColor(TowerType type) const {
    return towerColor ? towerColor->Find(type) : nullptr;
}

const EnemyVisual* ArtSettings::GetEnemyVisual(TowerType type) const {
    return FindFirst(listEnemy, &EnemyVisual::type, type);
}

const CardVisual* ArtSettings::GetCardVisual(CardRarity rarity) const {
    return FindFirst(cardVisuals, &CardVisual::rarity, rarity);
}

bool ArtSettings::CollectionScreen::SetTab(int tab, Image& tabImage, float scroll) const {
    if (tab != 0 && tab != 1) return false;
    // With swapAt at 0.98, a scroll of 0.98 floats the tab and 0.99 does not.
    const bool isFloating = scroll <= swapAt;
    tabImage.sprite = (tab == 0 ? cards : allies).Set(isFloating);
    return isFloating;
}

int ArtSettings::CollectionScreen::GetTabSortOrder(bool isOn, bool isFloating) const {
    // A sortFloat of 0 or less switches the floating order off, and the tab falls back to front or
    // back.
    if (isFloating && sortFloat > 0) return sortFloat;
    return isOn ? sortFront : sortBack;
}

Sprite ArtSettings::IAPSettings::GetIAPSprite(IAP_GemPackID pack) const {
    switch (pack) {
        case IAP_GemPackID::Small: return gemsSmall;
        case IAP_GemPackID::Medium: return gemsMedium;
        case IAP_GemPackID::Large: return gemsLarge;
        case IAP_GemPackID::Huge: return gemsHuge;
        case IAP_GemPackID::Mega: return gemsMega;
        case IAP_GemPackID::Giga: return gemsGiga;
        default: return nullptr;
    }
}

}  // namespace game
