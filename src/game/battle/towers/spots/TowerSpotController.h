#pragma once

#include "game/Prelude.h"
#include "game/base/persistence/SerializableDictionary.h"
#include "game/battle/towers/TowerData.h"
#include "game/battle/towers/spots/TrashScript.h"

namespace game {

class StageScript;
struct StageState;
enum class CardID;

// The spots of one stage: which are open, which are free and who stands on them. It writes that layout into the
// stage's record and reads it back. A saved tower whose spot is gone waits here until another is free.
class TowerSpotController : public GameBehaviour {
public:
    using Spots = std::vector<Ref<TowerLocationScript>>;
    using Towers = std::vector<Ref<TowerBase>>;

    // Begins the key of a saved tower that has no spot.
    static constexpr std::string_view LostTowerFakeSpot = "_lost_";

    using GameBehaviour::Initialize;
    void Initialize(StageScript& stage);
    void RecalcUnlocked(bool forced);

    bool IsStashFull() const;
    Spots GetAvailableStashSpots() const;
    Ref<TowerBase> GetRandomStashTower() const;
    // Those below the level.
    Towers GetUpgradableTowers(int rouletteLevel) const;
    Towers GetTowersOfCardIDs(std::span<const CardID> ids) const;
    // The share by which the field's towers raise the money of a kill.
    float GetAddedMoneyBonus() const;
    Ref<TowerLocationScript> GetSpot(std::string_view name) const;

    void UnlockDefaultSpots();
    // False when none is left.
    bool UnlockNextLocation(bool noAnimation);
    Ref<TowerLocationScript> GetNextUnlockLocation() const;
    void UnlockAllTowerSpots();

    void StartKickstartPremiumSpot();
    void EndKickstartPremiumSpot();
    bool IsPremiumSpotKickstarted() const { return isPremiumSpotKickstarted; }

    void VisualizeStashFull();
    // Merges the first pair of equal towers in the stash, if there is one.
    bool HandleAutoMerge();

    // Into the stage's record.
    void SaveTowerSetup();
    // Writes where the towers stand into the island's record.
    void SaveTowerSetup(StageState& record) const;
    void LoadTowerSetup(bool placeInitialTowers, bool tryToLoadOldData);
    void AddUnplaceableTower(const TowerData& record) { unplacedTowers.push_back(record); }
    bool HasUnplacedTowers() const { return !unplacedTowers.empty(); }
    void HandleUnplacedTowers(bool isLoaded);

    void Check() const;
    HUB_PARTS(autoMerging, cardController, levelManager, towers, prefs);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        FIELDS(d, spotsStash, spotsTower, spotsTowerPremium, spotsTowerAll, spotsUnlock, stashUnlock,
               spotsDefaultUnlock, onStashFull);
    }

    Ref<TrashScript> spotTrash;
    Spots spotsStash;
    Spots spotsTower;
    Spots spotsTowerPremium;
    // The three lists above in one, unless content gives another order.
    Spots spotsTowerAll;
    // In the order they open.
    Spots spotsUnlock;
    Spots stashUnlock;
    Spots spotsDefaultUnlock;

    // RecalcUnlocked keeps these; the last is the first followed by the second.
    Spots unlockedSpotsStash;
    Spots unlockedSpotsTowers;
    Spots unlockedSpotsAll;
    bool isUnlockedDirty = true;

private:
    static bool IsFreeStashSpot(const TowerLocationScript* spot);
    void HandleLoadingOldData(bool tryToLoadOldData, bool placeInitialTowers);
    void LoadLegacyLayout(std::string_view text);
    void PlaceInitialTowers();

    Ref<StageScript> controller;
    std::vector<TowerData> unplacedTowers;
    Event<> onStashFull;
    bool isPremiumSpotKickstarted = false;
};

}  // namespace game
