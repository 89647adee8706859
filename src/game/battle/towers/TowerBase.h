#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/values/BigValue.h"
#include "game/battle/towers/TowerData.h"
#include "game/battle/towers/TowerFireState.h"
#include "game/battle/towers/TowerGun.h"
#include "game/battle/towers/look/TowerAppearance.h"

namespace game {

class BulletController;
class CreepScript;
class TowerCardState;
class TowerLocationScript;
class TowerModuleCore;
class TowerSetup;
enum class CardID;

// One tower on one spot. It joins a card to a saved record, and carries the states of being dragged, swapped, merged
// and levelled up and the fire state. Its gun (`TowerGun`) locks on creeps and fires at them, its appearance
// (`TowerAppearance`) shows it; it tells both what they need to know. Towers are pooled by the TowerController.
class TowerBase : public GameBehaviour {
public:
    using TowerData = game::TowerData;

    // Life in the pool.
    void Setup(const TowerData& record, bool isLoaded);
    void OnTypeChange();
    void Despawn();
    void HandleUpdate() override;

    const std::shared_ptr<TowerCardState>& card() const { return boundCard; }
    void SetCard(std::shared_ptr<TowerCardState> value);
    // -1 without a card.
    CardID GetCardID() const;
    TowerType type() const;
    int Level() const { return data.level; }
    int ID() const { return data.id; }

    // The card's statistics; the two damages grow with the tower's level and the player's boons.
    BigValue Damage() const;
    BigValue DotDamage() const;
    float AttackInterval() const;
    float Range() const;
    float Splash() const;
    int DotSteps() const;
    float DotInterval() const;
    float Stun() const;
    float Slow() const;
    float Money() const;
    int Bounce() const;

    // Merging. Of the two towers, the one that stays `IsMerging` and the one that goes `IsMergingInto`.
    bool IsMerging() const { return isMerging; }
    bool IsMergingInto() const { return isMergingInto; }
    bool IsNotMerging() const { return !isMerging && !isMergingInto; }
    bool CanAutoMerge() const { return IsNotMerging() && !dragged; }
    // Another tower of the same family and level.
    bool Matches(const TowerBase& other) const;
    void Merge();
    void MergeInto(TowerBase* other);
    void DebugLevelUp() { Merge(); }

    // The other ways to gain levels.
    void PushLevelUp(int add);
    void LevelUpByRoulette(int rouletteLevel);
    void RouletteBagLevelUp();

    // Moving.
    bool Dragged() const { return dragged; }
    bool MovingToNewPosition() const { return movingToNewPosition; }
    void StartDragging();
    void StopDragging();
    void SetState(bool inStash);
    // Slides to the spot that `parent` names.
    void MoveToOtherLocation();

    // Fighting.
    TowerFireState FireState() const { return fireState; }
    std::span<const Ref<CreepScript>> TargetsLockedOn() const { return gun.TargetsLockedOn(); }
    void AddTarget(CreepScript* creep);
    // Also drops every candidate that has died.
    void RemoveTarget(CreepScript* creep);

    // Looks.
    bool Upgrading() const { return rouletteUpgrading; }
    int SortingPos() const { return FloorToInt(Position().y * -10); }
    void SetVisuals();
    // Lifts the tower above the dimmed field, and puts it back.
    void SetUpgradeLayer();
    void UnsetUpgradeLayer();
    void UpdateLevelNumber() { UpdateText(false); }
    // The level that the upgrade offer would lift the tower to.
    void ShowUpgradeLevel(int level) { look.ShowUpgradeLevel(level); }
    void VisualizeGachaUpgrade();
    void ChangeGachaUpgradeNumber() { look.ChangeGachaUpgradeNumber(boundCard.get()); }
    void FireSwitchActiveParticles() { look.FireSwitchActiveParticles(); }
    void FireUpgradedByRoulette() { FireSwitchActiveParticles(); }

    HUB_PARTS(ads, autoMerging, bullets, hapticController, inGameMenu, run, stageActive, towerDragging, towers, audio,
              gameSettings, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, trigger);
        PART_REQUIRED_FIELDS(d, look, socketNozzle, sortingGroup, animator, turretAnimator, baseAnimator, towerTurret,
                             towerBase);
        PART_FIELDS(d, look, towerTurning, fallbackTurretAnimatorController, fallbackBaseAnimatorController);
        PART_FIELDS(d, look, spriteTop, spriteBase, spriteBaseTopGate, spriteBaseBottomGate, spriteExtension,
                    spriteIdle);
        PART_FIELDS(d, look, spriteBackground, spriteHead, spriteWingLeft, spriteWingRight, spriteLevelUpgrade,
                    spriteExtensionLevelUpgrade);
        PART_FIELDS(d, look, textLevel, textLevelIdle, textLevelPush, textLevelIdlePush, textLevelUpgrade, canvasLevel,
                    canvasLevelIdle, canvasLevelUpgrade);
        PART_FIELDS(d, look, particlesHyperMode, particlesSwitchActive, particlesBarage, particlesEpic,
                    particlesLegendary);
        PART_FIELDS(d, look, gachaUpgradeParticle, gachaUpgradeNumberText, gachaUpgradeNumberAnimator, mergeHint,
                    rangeRing, familyTinted);
        FIELDS(d, onMerge, onMergeInto, onPlaced, onLevelUp, onStartRouletteLevelUp, onEndRouletteLevelUp);
        FIELDS(d, onChangeState);
        PART_FIELDS(d, gun, onFire);
        FIELDS(d, onReadyToFire);
        OPERATIONS(d, UpdateLevelNumber, ChangeGachaUpgradeNumber, DebugLevelUp);
    }

    TowerData data;
    // The spot that the tower stands on.
    Ref<TowerLocationScript> parent;
    // Its card was switched, and the switch has not been shown yet.
    bool wasTypeSwapped = false;

protected:
    // Readies a tower each time its pool hands it out, once it is given to the hub and before it is shown: what its
    // last life left behind is forgotten.
    void OnInitialize() override;
    void OnDestroy() override { SetCard(nullptr); }
    void OnTriggerEnter(CircleCollider& other) override;
    void OnTriggerExit(CircleCollider& other) override;

private:
    void OnUpdate() override { HandleUpdate(); }
    void OnLateUpdate() override;

    bool HasCard() const;
    TowerSetup& Definition() const;
    BigValue ScaledDamage(float cardDamage) const;
    void ResetData();
    void ForgetActivity();
    void RestartFireState();
    void SetFireState(TowerFireState value);
    void LevelUp();
    Task RouletteSequence();
    void Slide();

    // The gun's and the look's steps, for the tower where it stands and with its card. The tower's own code asks
    // its gun and its look directly.
    void UpdateTargetsLockedOn() {
        if (HasCard()) gun.UpdateTargetsLockedOn(Position(), *boundCard);
    }
    int CleanupTargetsLockedUp() { return gun.CleanupTargetsLockedUp(Position()); }
    void SmartTargeting(int need, const TowerGun::TargetKey& order, const TowerGun::TargetTest& include = {}) {
        gun.SmartTargeting(need, Position(), order, include);
    }
    void LookAtTarget() {
        if (Object* turning = look.Turning()) gun.LookAtTarget(*turning);
    }
    void UpdateHasChargingTurret() { look.UpdateHasChargingTurret(); }
    void SpawnModule(Ref<TowerModuleCore>& slot, Object& mount, const TowerModuleCore* original) {
        look.SpawnModule(slot, mount, original, *this);
    }

    void UpdateTargetingAmount();
    void UpdateTargeting(bool canFire);
    void ResetAttackTimer();
    void Attack();
    bool AttackTargets();
    Ref<BulletController> GetBulletController() const;

    void ResetVisual();
    void UpdateText(bool shouldHide);
    void UpdateVisual(bool canFire);
    void UpdateHyperModeVisuals(bool canFire);
    void UpdateDragHints();
    void UpdateBaseBackground();
    void SetTurretAnimation();
    void UpdateSortingLayers();
    void SetLayers(std::string_view sortingLayer) { look.SetLayers(sortingLayer); }
    void SetCanvasLevels(int orderGroup, int orderCanvas) { look.SetCanvasLevels(orderGroup, orderCanvas); }
    void SetUpgradeLayers(std::string_view sortingLayer, int order);
    void UpdateTurretModules();

    std::shared_ptr<TowerCardState> boundCard;
    TowerGun gun;
    TowerAppearance look;

    TowerFireState fireState = TowerFireState::Spawning;
    bool dragged = false;
    bool rouletteUpgrading = false;
    bool movingToNewPosition = false;
    bool isMerging = false;
    bool isMergingInto = false;
    bool isInStash = false;
    bool updateScale = false;
    // Of the slide.
    double timeStart = 0;
    Vec2 positionStart{0};

    Ref<CircleCollider> trigger;

    Event<> onMerge, onMergeInto, onPlaced, onLevelUp, onStartRouletteLevelUp, onEndRouletteLevelUp;
    Event<> onChangeState, onReadyToFire;
};

}  // namespace game
