#pragma once

#include "game/Prelude.h"
#include "game/base/cards/CardDraw.h"
#include "game/base/cards/CardSet.h"
#include "game/base/identity/TowerType.h"
#include "game/cards/collection/TowerMaxStats.h"

namespace game {

class CardSetup;
class TowerFamilies;
class TowerSetup;

// What the collection sorts out of its card definitions: the sets that draws pick from, each tower family's cards,
// and the best statistics that a family's cards reach at their caps, which the card screens measure against. The
// collection owns it and hands it the definitions.
class CardCatalogue {
public:
    using Definitions = std::span<const std::shared_ptr<CardSetup>>;
    using Towers = std::span<const std::shared_ptr<TowerSetup>>;

    // Every definition must be a card of its own kind with its texts, none twice, and the cards the game cannot do
    // without must be there.
    static void Check(Definitions definitions);
    // The first definition with that id, or null.
    static std::shared_ptr<CardSetup> Find(Definitions definitions, CardID id);

    void Sort(Definitions definitions, Towers towers);
    void CalculateMaxStats(Towers towers, const TowerFamilies& families, const CardLevelRules& levels);

    const CardPools& Pools() const { return pools; }
    // Null for a type that is no card family.
    const CardSet* GetTypeSet(TowerType type) const { return familyCards.Find(type); }
    const MaxStats& GetMaxStats(TowerType type, const TowerFamilies& families) const;
    float multiplierStatisticCard() const { return towerMaxStats.multiplierStatisticCard; }

private:
    CardPools pools;
    OrderedMap<TowerType, CardSet> familyCards;
    TowerMaxStats towerMaxStats;
};

}  // namespace game
