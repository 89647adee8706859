/*
 * Picks the next single drag on the tower field from the present state of the spots. Ranked lists
 * the towers of field and stash by strength, and ChooseTowerMove offers that list to FindMerge,
 * FindPlacement and FindSale in turn, returning the first move found. Since each call yields one
 * move, a larger rearrangement comes about by asking again after the drag.
 */
#include "playtest/autoplay/FieldPlan.h"

#include <cmath>

#include "engine/input/PointerModule.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/spots/TrashScript.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

using namespace game;
using Towers = std::vector<TowerBase*>;

// Damage per unit of time, direct and lingering together, so that slow heavy towers compare fairly
// with quick light ones.
BigValue Strength(const TowerBase& tower) {
    return (tower.Damage() + tower.DotDamage()) / BigValue(tower.AttackInterval());
}

bool IsInStash(const TowerBase* tower) {
    return tower->parent->isStash;
}

TowerMove MoveOf(const TowerBase& tower, const Component& destination) {
    return {&tower.GetObject(), &destination.GetObject()};
}

// A button of the interface can lie over a spot for a while.
bool IsCovered(const TowerLocationScript& spot) {
    const Ref<Object> target = PointerModule::PressTarget(Sight::PointOf(spot.GetObject()));
    return target && target->GetComponent<Button>();
}

// Strongest first; the field wins a tie.
Towers Ranked(const TowerSpotController& spots) {
    Towers towers;
    for (const auto* group : {&spots.unlockedSpotsTowers, &spots.unlockedSpotsStash})
        for (const Ref<TowerLocationScript>& spot : *group)
            if (spot->CurrentTower && spot->CurrentTower->card()) towers.push_back(spot->CurrentTower);
    // The sort has to be stable: field towers were pushed before those of the stash, and that
    // order is what settles a tie.
    engine::algo::StableSort(towers,
                             [](const TowerBase* a, const TowerBase* b) { return Strength(*a) > Strength(*b); });
    return towers;
}

std::optional<TowerMove> FindMerge(const Towers& towers) {
    // The list is ranked, so the strongest tower with a partner is served first and the weaker one
    // is dragged onto it. When a button covers the weaker one, a press there would hit the button,
    // so the drag is turned round.
    for (auto stays = towers.begin(); stays != towers.end(); ++stays)
        for (auto goes = stays + 1; goes != towers.end(); ++goes)
            if ((*stays)->Matches(**goes) && (*stays)->IsNotMerging() && (*goes)->IsNotMerging())
                return IsCovered(*(*goes)->parent) ? MoveOf(**stays, **goes) : MoveOf(**goes, **stays);
    return std::nullopt;
}

// The best of each family belongs on the field, and then the strongest of the rest.
std::optional<TowerMove> FindPlacement(const TowerSpotController& spots, Towers towers) {
    std::vector<TowerType> seen;
    Towers leaders;
    // Towers come strongest first, so the first of a type is its leader. A9 A8 B5 A4 becomes A9 B5
    // A8 A4, and with three field spots A9, B5 and A8 are wanted there.
    std::erase_if(towers, [&](TowerBase* tower) {
        if (engine::algo::Count(seen, tower->type()) > 0) return false;
        seen.push_back(tower->type());
        leaders.push_back(tower);
        return true;
    });
    towers.insert(towers.begin(), leaders.begin(), leaders.end());

    const auto bench = towers.begin() + std::min(std::ssize(towers), std::ssize(spots.unlockedSpotsTowers));
    // The order within the field is of no concern; a move is needed only if a wanted tower still
    // sits in the stash.
    const auto wanted = std::find_if(towers.begin(), bench, IsInStash);
    if (wanted == bench) return std::nullopt;
    for (const Ref<TowerLocationScript>& spot : spots.unlockedSpotsTowers)
        if (!spot->CurrentTower) return MoveOf(**wanted, *spot);
    // The field is full, so a tower beyond the cut has to make way. There may be none, as Ranked
    // leaves out towers without a card although they occupy a spot.
    const auto unwanted = std::find_if_not(bench, towers.end(), IsInStash);
    return unwanted == towers.end() ? std::nullopt : std::optional(MoveOf(**wanted, **unwanted));
}

// Always selling the lowest tower would sell each purchase at once, so one that has long found no partner goes first.
std::optional<TowerMove> FindSale(const TowerSpotController& spots, Towers towers) {
    if (!spots.IsStashFull() || towers.empty() || !spots.spotTrash) return std::nullopt;
    // Taken before the field towers are dropped, so that age is measured against the newest tower
    // anywhere.
    const int newest = engine::algo::Max(towers, {}, &TowerBase::ID)->ID();
    std::erase_if(towers, [](const TowerBase* tower) { return !IsInStash(tower); });
    if (towers.empty()) return std::nullopt;
    // Each doubling of age costs about one level. If the newest ID is 40, a level 1 tower with ID
    // 40 scores 1 - 0 = 1, while a level 3 tower with ID 25 scores 3 - log2(16) = -1 and is sold
    // first. The + 1 keeps the logarithm's argument at 1 or more.
    const auto worthKeeping = [&](const TowerBase* tower) {
        return tower->Level() - std::log2(newest - tower->ID() + 1);
    };
    return MoveOf(*engine::algo::Min(towers, {}, worthKeeping), *spots.spotTrash);
}

}  // namespace

std::optional<TowerMove> ChooseTowerMove(const TowerSpotController& spots, bool mayMerge) {
    const Towers towers = Ranked(spots);
    if (auto merge = mayMerge ? FindMerge(towers) : std::nullopt) return merge;
    if (auto placement = FindPlacement(spots, towers)) return placement;
    // Only a sale waits for running merges to end, as they still change which towers there are.
    const bool settled = engine::algo::AllOf(towers, &TowerBase::IsNotMerging);
    return settled ? FindSale(spots, towers) : std::nullopt;
}

}  // namespace playtest
