/*
 * Holds the art and timing values as plain public fields, grouped into small structs by the screen
 * or system that uses them. Each struct names its fields in a Describe, and ArtSettings::Describe
 * names the groups in turn, so the whole tree can be filled from data. The initial values in the
 * code are the defaults. A few lookup methods choose between entries by type, rarity, pack or tab;
 * they are const and leave the settings unchanged.
 */
#pragma once

#include "game/Prelude.h"
#include "game/base/settings/ArtRecords.h"
#include "game/base/values/MinMax.h"

namespace game {

class CreepScript;
// An enum class declared without a base has int underneath, so the full definitions of these three
// must keep int as well.
enum class CardRarity;
enum class IAP_GemPackID;
enum class TowerType;
struct CardVisual;
// Incomplete here although listEnemy stores it by value. Code that creates, destroys or walks that
// vector needs EnemyVisual's own header.
struct EnemyVisual;
struct LootBoxVisuals;
struct OfferArtSettingsObject;
struct StashBorderArtData;
struct Theme;
struct TowerColor;
class TowerFamilies;

// The colours, sprites and templates that code chooses between, and the times that pace the battle's
// sequences, filled from content/settings/art.yaml. Times are seconds.
class ArtSettings : public Component {
public:
    struct CardOverviewSettings {
        static constexpr void Describe(auto& d) { FIELDS(d, colorNormal, colorInsufficientCurrency); }

        // Of the upgrade cost.
        Color colorNormal = Color::Hex(0x00ffff);
        Color colorInsufficientCurrency = Color::Hex(0xff00ff);
    };

    // The collection's tabs, which float above the page once it is scrolled.
    struct CollectionScreen {
        // One tab's two pictures. SetTab picks the pair by tab number and Set picks the picture by
        // whether the tab floats.
        struct TabSwaps {
            Sprite Set(bool isFloating) const { return isFloating ? floating : normal; }
            static constexpr void Describe(auto& d) { FIELDS(d, normal, floating); }

            Sprite normal;
            Sprite floating;
        };

        // Tab 0 is the cards and 1 the allies. Answers whether the tab floats.
        bool SetTab(int tab, Image& tabImage, float scroll) const;
        // Floating wins over on and off. With the defaults a floating tab sorts at 125 either way,
        // while a docked one sorts at 125 when on and 105 when off.
        int GetTabSortOrder(bool isOn, bool isFloating) const;
        static constexpr void Describe(auto& d) { FIELDS(d, swapAt, sortFront, sortBack, sortFloat, cards, allies); }

        // Highest scroll value at which the tabs still float; the comparison includes the value
        // itself.
        float swapAt = 0.98f;
        int sortFront = 125;
        int sortBack = 105;
        // Used only when above 0. Otherwise floating tabs are sorted like docked ones.
        int sortFloat = 125;
        TabSwaps cards;
        TabSwaps allies;
    };

    struct GoalUISettings {
        static constexpr void Describe(auto& d) { FIELDS(d, rewardParticleDuration); }
        float rewardParticleDuration = 2;
    };

    // GetIAPSprite ties each pack to one field, so a new pack size needs a sprite, an entry in
    // Describe and a case in that switch. A pack without a case gets a null sprite.
    struct IAPSettings {
        Sprite GetIAPSprite(IAP_GemPackID pack) const;
        static constexpr void Describe(auto& d) {
            FIELDS(d, gemsSmall, gemsMedium, gemsLarge, gemsHuge, gemsMega, gemsGiga);
        }

        Sprite gemsSmall, gemsMedium, gemsLarge, gemsHuge, gemsMega, gemsGiga;
    };

    struct MilestoneSettings {
        static constexpr void Describe(auto& d) { FIELDS(d, leaderboardOpenDuration); }
        float leaderboardOpenDuration = 1;
    };

    struct OverlaySettings {
        static constexpr void Describe(auto& d) { FIELDS(d, showDuration, hideDuration); }

        float showDuration = 0.5f;
        float hideDuration = 0.5f;
    };

    struct StageSettings {
        static constexpr void Describe(auto& d) { FIELDS(d, gachaUpgradeWarmup, towerGachaUpgradeDuration); }

        float gachaUpgradeWarmup = 0.5f;
        float towerGachaUpgradeDuration = 2;
    };

    // Four pictures, each in an ordinary and a Boss form. A new picture needs both, and both names
    // in Describe.
    struct TopUISettings {
        static constexpr void Describe(auto& d) {
            FIELDS(d, groupBackground, groupBackgroundMask, groupBackgroundBoss, groupBackgroundMaskBoss,
                   enemyShellRegular, enemyShellRegularBoss, enemyShellArmored, enemyShellArmoredBoss);
        }

        Sprite groupBackground, groupBackgroundMask, groupBackgroundBoss, groupBackgroundMaskBoss;
        Sprite enemyShellRegular, enemyShellRegularBoss, enemyShellArmored, enemyShellArmoredBoss;
    };

    struct UISettings {
        static constexpr void Describe(auto& d) { FIELDS(d, leaderboard); }
        LeaderboardArt leaderboard;
    };

    // Both are defined in the source file, where the types that are only declared above are
    // complete. Defaulting them here would make every includer need those types.
    ArtSettings();
    ~ArtSettings() override;

    // Each is the first match, or null.
    const TowerColor* GetTowerColor(TowerType type) const;
    // The pointer leads into listEnemy, so don't keep it across a change to that list. The same
    // holds for GetCardVisual and cardVisuals.
    const EnemyVisual* GetEnemyVisual(TowerType type) const;
    const CardVisual* GetCardVisual(CardRarity rarity) const;

    // Component's own fields are described first, then these by area. Every data member of the
    // class is listed, either as required or with FIELDS; a member added below has to be added
    // here too, or it will keep its initial value.
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        REQUIRED_FIELDS(d, darkTheme);

        // Stage.
        REQUIRED_FIELDS(d, gruntEnemy, flyingEnemy, bossEnemy, listEnemy);
        FIELDS(d, enemyBasic, enemyFlying, enemyArmored, enemyEvent, enemyIcon, bossIcon, timeSplashLife, sizeSplash,
               sizeBossSplash, delayWaveOnRoundChange, delayChestOnRoundChange, delayRoundOnRoundChange,
               delayBossChestWarmup, delayTowerBagSpawning, stage, goalUI, overlay);

        // Towers and world.
        REQUIRED_FIELDS(d, towerColor, stashBorder, curveTowerSwap);
        FIELDS(d, stcLegendaryRotationSpeed, levelUpSpotIcon, levelUpStashIcon, scalePickedUpActiveTower,
               scalePickedUpStashedTower, speedTowerMovement, timeMergeAnimation, timeTowerRouletteDelay,
               timeTowerRouletteScale, timeTowerRouletteExplosion, premiumStashLocked, premiumStashUnlocked,
               premiumTowerLocationLocked, premiumTowerLocationUnlocked, TrashDoHide, TrashDoShow, milestone, ui);

        // Interface.
        FIELDS(d, topUI, notificationsEnabled, notificationsDisabled, hapticFeedbackEnabled, hapticFeedbackDisabled,
               audioEnabled, audioDisabled, musicEnabled, musicDisabled);

        // Economy and advertising.
        REQUIRED_FIELDS(d, offers);
        FIELDS(d, buttonWatchRV, buttonExtendRV, buttonComeBack, delayKickstartVisualization,
               delayMoneyBagVisualization, iAPVisuals);

        // Cards.
        REQUIRED_FIELDS(d, cardVisuals, lootboxes);
        FIELDS(d, cardProgressCompleteSprite, cardUpgradeIndicator, cardProgressMaxLevelSprite, fallbackFlairColour,
               cardOverview, collection);
    }

    std::shared_ptr<Theme> darkTheme;

    // ---- Stage ----
    Ref<CreepScript> gruntEnemy;
    Ref<CreepScript> flyingEnemy;
    Ref<CreepScript> bossEnemy;
    // Order matters when two entries share a type, since GetEnemyVisual stops at the first.
    std::vector<EnemyVisual> listEnemy;
    ArtBasicEnemy enemyBasic;
    ArtFlyingEnemy enemyFlying;
    ArtArmoredEnemy enemyArmored;
    // Uses the same record type as enemyBasic, so a field added to ArtBasicEnemy reaches both.
    ArtBasicEnemy enemyEvent;
    Sprite enemyIcon;
    Sprite bossIcon;
    float timeSplashLife = 0.5f;
    MinMaxFloat sizeSplash;
    float sizeBossSplash = 3;
    // This and the next two delays start out equal but are separate values, so changing one does
    // not move the others.
    float delayWaveOnRoundChange = 3.5f;
    float delayChestOnRoundChange = 3.5f;
    float delayRoundOnRoundChange = 3.5f;
    float delayBossChestWarmup = 1;
    float delayTowerBagSpawning = 2.5f;
    StageSettings stage;
    GoalUISettings goalUI;
    OverlaySettings overlay;

    // ---- Towers and world ----
    // The families, whose colours these are.
    std::shared_ptr<TowerFamilies> towerColor;
    std::shared_ptr<StashBorderArtData> stashBorder;
    float stcLegendaryRotationSpeed = 25;
    Sprite levelUpSpotIcon;
    Sprite levelUpStashIcon;
    float scalePickedUpActiveTower = 1.25f;
    float scalePickedUpStashedTower = 1.25f;
    float speedTowerMovement = 3.5f;
    // Required and without a default here, unlike the plain numbers around it.
    Curve curveTowerSwap;
    float timeMergeAnimation = 5;
    float timeTowerRouletteDelay = 5;
    float timeTowerRouletteScale = 5;
    float timeTowerRouletteExplosion = 5;
    Sprite premiumStashLocked, premiumStashUnlocked, premiumTowerLocationLocked, premiumTowerLocationUnlocked;
    // Tween ids of the trash can.
    std::string TrashDoHide = "Hide";
    // This id and the one above are data, so a tween that is renamed needs the matching id changed
    // with it.
    std::string TrashDoShow = "Show";
    MilestoneSettings milestone;
    UISettings ui;

    // ---- Interface ----
    TopUISettings topUI;
    Sprite notificationsEnabled, notificationsDisabled, hapticFeedbackEnabled, hapticFeedbackDisabled;
    Sprite audioEnabled, audioDisabled, musicEnabled, musicDisabled;

    // ---- Economy and advertising ----
    std::shared_ptr<OfferArtSettingsObject> offers;
    Sprite buttonWatchRV, buttonExtendRV, buttonComeBack;
    float delayKickstartVisualization = 2;
    float delayMoneyBagVisualization = 2;
    IAPSettings iAPVisuals;

    // ---- Cards ----
    std::vector<CardVisual> cardVisuals;
    // Shared and only declared here, so code that looks inside must include the header of
    // LootBoxVisuals.
    std::shared_ptr<LootBoxVisuals> lootboxes;
    Sprite cardProgressCompleteSprite, cardUpgradeIndicator, cardProgressMaxLevelSprite;
    Color fallbackFlairColour = Color::Black();
    CardOverviewSettings cardOverview;
    CollectionScreen collection;
};

}  // namespace game
