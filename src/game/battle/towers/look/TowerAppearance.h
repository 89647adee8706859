#pragma once

#include "game/Prelude.h"
#include "game/battle/towers/TowerFireState.h"

namespace game {

class SetTextCore;
class TowerBase;
class TowerCardState;
class TowerModuleCore;
class TowerSetup;
class TowerVisuals;

// How a tower looks: its sprites by level, its numbers, its modules, its particles and its place in the drawing order.
// The tower owns it and tells it what to show; it knows nothing of the tower's state but what it is handed. The
// modules it mounts are handed the tower itself, which they serve.
class TowerAppearance {
public:
    // The phases of the card the tower carries; empty without one.
    void SetPhases(Ref<TowerVisuals> phases) { lazyVisuals = std::move(phases); }
    // Dresses the parts for the card at the tower's level. False, with an error line, when a part of the card is
    // missing.
    bool SetVisuals(const TowerCardState* card, int level);
    void SetTurretAnimation(const TowerSetup& setup);
    void UpdateHasChargingTurret();
    // The turret's charge runs at this many rounds a second.
    void SetChargeSpeed(float speed);

    void ShowLevel(int level, const Color* colour, bool shouldHide);
    void ShowUpgradeLevel(int level);
    // The idle look or the firing one, and the barrage while a barrage tower may fire.
    bool HasBarrage() const { return bool(particlesBarage); }
    void ShowFiring(bool canFire, bool barrage);
    void ShowHyperMode(bool hyper);
    void HideHyperMode();
    void ShowActive(bool active);
    // The merge hint, and the range ring at that scale or none.
    void ShowDragHints(bool mergeHint, std::optional<float> rangeScale);
    void ShowBaseBackground(bool shown);

    void SetLayers(std::string_view sortingLayer);
    void SetCanvasLevels(int orderGroup, int orderCanvas);
    void SetGroupOrder(int order);
    void SetUpgradeLayers(std::string_view sortingLayer, int orderGroup, int orderCanvas);

    void SpawnModules(const TowerSetup& setup, TowerBase& tower);
    void TellModules(TowerFireState state);

    void FireSwitchActiveParticles();
    void PlayBagUpgrade();
    // Shows the card's old multiplier; the animation changes it to the new one. A missing part is an error line.
    void VisualizeGachaUpgrade(const TowerCardState* card, int cardID);
    void ChangeGachaUpgradeNumber(const TowerCardState* card);

    // What aims, and where the shots leave it.
    Object* Turning() const { return towerTurning.Get(); }
    void ResetTurning();
    Vec2 Muzzle() const;
    // Null without a top.
    const Sprite* TopSprite() const;
    void Reload();

private:
    friend class TowerBase;

    void SpawnModule(Ref<TowerModuleCore>& slot, Object& mount, const TowerModuleCore* original, TowerBase& tower);
    void ShowMultiplier(const TowerCardState& card, int cardLevel);

    Ref<TowerVisuals> lazyVisuals;
    // The turret's animator has a charge speed to set.
    bool HasAnimatedTurretCharge = false;

    Ref<Object> towerTurning, towerTurret, towerBase, socketNozzle;
    Ref<TowerModuleCore> moduleTurret, moduleBase;
    Ref<SortingGroup> sortingGroup, canvasLevel, canvasLevelIdle, canvasLevelUpgrade;
    Ref<Animator> animator, turretAnimator, baseAnimator, gachaUpgradeNumberAnimator;
    AnimatorController fallbackTurretAnimatorController, fallbackBaseAnimatorController;
    // Set every frame, or at every shot.
    engine::AnimatorParameter shownActive{"IsActive"}, shownHyperMode{"HyperMode"}, chargeSpeed{"ChargeSpeed"};
    Ref<SpriteRenderer> spriteTop, spriteBase, spriteBaseTopGate, spriteBaseBottomGate, spriteExtension, spriteIdle;
    Ref<SpriteRenderer> spriteBackground, spriteHead, spriteWingLeft, spriteWingRight;
    Ref<SpriteRenderer> spriteLevelUpgrade, spriteExtensionLevelUpgrade;
    Ref<Text> textLevel, textLevelIdle, textLevelPush, textLevelIdlePush, textLevelUpgrade;
    Ref<ParticleSystem> particlesHyperMode, particlesSwitchActive, particlesBarage, particlesEpic, particlesLegendary;
    Ref<ParticleSystem> gachaUpgradeParticle;
    Ref<SetTextCore> gachaUpgradeNumberText;
    // Shown while a tower that would merge with this one is being dragged.
    Ref<Object> mergeHint;
    // Shown while the tower is held over the field. At scale 1 its radius is one unit.
    Ref<Object> rangeRing;
    // These take the card's colour.
    std::vector<Ref<Graphic>> familyTinted;
};

}  // namespace game
