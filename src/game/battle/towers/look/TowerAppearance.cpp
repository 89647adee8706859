#include "game/base/BaseGameController.h"
#include "game/base/DevLog.h"
#include "game/base/identity/CardID.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/utility/UtilityExtensions.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/Advertising.h"

namespace game {

// How a tower looks: its sprites by level, its numbers, its modules and its place in the drawing order.

namespace {

constexpr std::string_view kFieldLayer = "Towers";
constexpr std::string_view kStashLayer = "Stash";
constexpr std::string_view kGrabbedLayer = "Grabbed";
constexpr std::string_view kUpgradeLayer = "TowerUpgrade";

// Levels by which the upgrade preview looks ahead.
constexpr int kPreviewLead = 2;

// Every part of a tower is optional.
void Dress(SpriteRenderer* part, Sprite sprite, bool used = true) {
    if (part) part->sprite = used ? sprite : nullptr;
}

void ShowPart(auto& part, bool shown) {
    if (part && part->IsActiveSelf() != shown) part->SetActive(shown);
}

void SetLayerOf(SortingLayer layer, const auto&... parts) {
    ((parts ? void(parts->sortingLayer = layer) : void()), ...);
}

}  // namespace

void TowerBase::SetVisuals() {
    if (!boundCard) return DevLog::LogError(this, "[SetVisuals] card is null.");
    if (!boundCard->data) return DevLog::LogError(this, "[SetVisuals] card data is null.");
    if (!lazyVisuals) return DevLog::LogError(this, "[SetVisuals] lazyVisuals is null.");

    const int growth = std::max(0, Level() - boundCard->data->unlockedOnLevel);
    const TowerPhase& phase = lazyVisuals->PhaseAt(growth);
    Dress(spriteIdle, phase.spriteIdle);
    Dress(spriteTop, phase.spriteTopActive);
    Dress(spriteBase, phase.spriteBottomActive);
    Dress(spriteBaseTopGate, phase.spriteTopGate, phase.useBaseGates);
    Dress(spriteBaseBottomGate, phase.spriteBottomGate, phase.useBaseGates);
    Dress(spriteExtension, phase.spriteExtension, phase.useExtension);
    Dress(spriteHead, phase.spriteHead, phase.useHead);
    Dress(spriteWingLeft, phase.spriteWingLeft, phase.useWings);
    Dress(spriteWingRight, phase.spriteWingRight, phase.useWings);

    const TowerPhase& preview = lazyVisuals->PhaseAt(growth + kPreviewLead);
    Dress(spriteLevelUpgrade, preview.spriteTopActive);
    Dress(spriteExtensionLevelUpgrade, preview.spriteExtension, preview.useExtension);

    socketNozzle->SetLocalPosition({0, lazyVisuals->muzzle});
    for (const Ref<Graphic>& graphic : familyTinted)
        graphic->color = Definition().colourBase.WithAlpha(graphic->color.a);
    ShowPart(particlesEpic, boundCard->GetRarity() == CardRarity::Epic);
    ShowPart(particlesLegendary, boundCard->GetRarity() == CardRarity::Legendary);
    UpdateBaseBackground();
    SetTurretAnimation();
}

void TowerBase::ResetVisual() {
    SetCanvasLevels(SortingPos(), SortingPos() + 2);
    SetVisuals();
    updateScale = true;
}

void TowerBase::UpdateText(bool shouldHide) {
    const std::string level = std::to_string(Level());
    for (Text* text : {textLevel.Get(), textLevelIdle.Get()})
        if (text) text->SetText(level);
    for (Text* styled : {textLevelPush.Get(), textLevelIdlePush.Get()}) {
        if (!styled) continue;
        styled->SetText(level);
        if (boundCard) styled->SetColor(Definition().colourBase);
        if (shouldHide) styled->Hide();
    }
}

void TowerBase::ShowUpgradeLevel(int level) {
    if (textLevelUpgrade) textLevelUpgrade->SetText(std::to_string(level));
}

void TowerBase::UpdateVisual(bool canFire) {
    canFire = canFire && !isInStash;
    ShowPart(spriteIdle, !canFire);
    ShowPart(spriteTop, canFire);
    ShowPart(spriteBase, canFire);

    if (!particlesBarage) return;
    const TowerFamily* family = gameSettings().towerFamilies->Find(type());
    if (!canFire || !family || !family->barrage)
        particlesBarage->Stop();
    else if (!particlesBarage->IsEmitting())
        particlesBarage->Play();
}

void TowerBase::UpdateHyperModeVisuals(bool canFire) {
    const bool hyper = controllers->ads->boosts.IsBonusTowerSpeedActive() && canFire && !dragged;
    ShowPart(particlesHyperMode, hyper);
    if (turretAnimator->IsActiveInHierarchy())
        turretAnimator->SetFloatAt(shownHyperMode.In(*turretAnimator), hyper ? 1 : 0);
}

void TowerBase::UpdateDragHints() {
    const TowerBase* held = controllers->towerDragging->objectBeingDragged;
    ShowPart(mergeHint, held && !isMergingInto && Matches(*held));

    const bool showRange = dragged && !isInStash && boundCard;
    ShowPart(rangeRing, showRange);
    if (rangeRing && showRange) rangeRing->SetLocalScale(boundCard->Range() / GetObject().LocalScale().x);
}

void TowerBase::UpdateBaseBackground() {
    ShowPart(spriteBackground, GetCardID() == CardID::L_TowerSplash_Mortar);
}

void TowerBase::SetTurretAnimation() {
    const TowerSetup& setup = Definition();
    const bool ownTurret = setup.overrideTurretAnimation && setup.turretOverrideAnimator;
    const bool ownBase = setup.overrideBaseAnimation && setup.baseOverrideAnimator;
    turretAnimator->SetController(ownTurret ? setup.turretOverrideAnimator : fallbackTurretAnimatorController);
    baseAnimator->SetController(ownBase ? setup.baseOverrideAnimator : fallbackBaseAnimatorController);
    UpdateHasChargingTurret();

    turretRotationSpeed = 0;
    if (GetCardID() == CardID::L_TowerSTC_Multishot)
        turretRotationSpeed = artSettings().stcLegendaryRotationSpeed * (Random::Value() >= 0.5f ? -1.0f : 1.0f);
}

void TowerBase::UpdateHasChargingTurret() {
    HasAnimatedTurretCharge = turretAnimator->IsActiveAndEnabled() && turretAnimator->HasParameter("ChargeSpeed");
}

void TowerBase::UpdateSortingLayers() {
    if (rouletteUpgrading) return SetLayers(kUpgradeLayer);
    if (dragged || movingToNewPosition) return SetLayers(kGrabbedLayer);
    SetLayers(isInStash ? kStashLayer : kFieldLayer);
}

// The sprites are drawn with the group, whatever their own layers.
void TowerBase::SetLayers(std::string_view sortingLayer) {
    const SortingLayer layer = SortingLayer::Named(sortingLayer);
    SetLayerOf(layer, sortingGroup, canvasLevel, canvasLevelIdle);
    for (TowerModuleCore* mounted : {moduleBase.Get(), moduleTurret.Get()})
        if (mounted) mounted->SetSortingLayer(layer);
}

void TowerBase::SetCanvasLevels(int orderGroup, int orderCanvas) {
    sortingGroup->sortingOrder = orderGroup;
    for (SortingGroup* canvas : {canvasLevel.Get(), canvasLevelIdle.Get(), canvasLevelUpgrade.Get()})
        if (canvas) canvas->sortingOrder = orderCanvas;
}

void TowerBase::SetUpgradeLayer() {
    rouletteUpgrading = true;
    UpdateSortingLayers();
    SetUpgradeLayers(kUpgradeLayer, 6);
}

void TowerBase::UnsetUpgradeLayer() {
    rouletteUpgrading = false;
    UpdateSortingLayers();
    SetUpgradeLayers(kFieldLayer, 5);
}

void TowerBase::SetUpgradeLayers(std::string_view sortingLayer, int order) {
    SetLayerOf(SortingLayer::Named(sortingLayer), spriteLevelUpgrade, spriteExtensionLevelUpgrade, canvasLevelUpgrade);
    SetCanvasLevels(SortingPos() + 3, SortingPos() + order);
}

void TowerBase::UpdateTurretModules() {
    if (!HasCard()) return;
    SpawnModule(moduleTurret, *towerTurret, Definition().moduleTurret);
    SpawnModule(moduleBase, *towerBase, Definition().moduleBase);
    turretAnimator->Rebind();
    baseAnimator->Rebind();
}

void TowerBase::SpawnModule(Ref<TowerModuleCore>& slot, Object& mount, const TowerModuleCore* original) {
    if (slot) slot->GetObject().DestroyImmediate();
    if (!original) return;
    slot = Instantiate(*original, &mount);
    ResetTransform(slot->GetObject());
    slot->Initialize(*this);
}

void TowerBase::FireSwitchActiveParticles() {
    if (particlesSwitchActive && !particlesSwitchActive->IsEmitting()) particlesSwitchActive->Play();
}

// Shows the old multiplier; the animation changes it to the new one.
void TowerBase::VisualizeGachaUpgrade() {
    const auto report = [this](std::string_view problem) {
        DevLog::LogError(this, "[Card ID: {0}] {1}", static_cast<int>(GetCardID()), problem);
    };
    if (!gachaUpgradeParticle) return report("No gacha upgrade particle system.");
    if (!gachaUpgradeNumberAnimator) return report("No gacha upgrade animator.");
    if (!boundCard) return report("No card state.");
    if (!boundCard->towerSetup) return report("No tower setup.");
    if (!gachaUpgradeNumberText) return report("No gacha upgrade number text");

    ShowMultiplier(boundCard->Level() - 1);
    gachaUpgradeParticle->Play();
    gachaUpgradeNumberAnimator->SetTrigger("Trigger");
}

void TowerBase::ChangeGachaUpgradeNumber() {
    if (boundCard && gachaUpgradeNumberText) ShowMultiplier(boundCard->Level());
}

void TowerBase::ShowMultiplier(int cardLevel) {
    const TowerStatistics& stats = boundCard->Stats();
    const CohortType cohort = boundCard->Cohort();
    const DamageStatistic& shown =
        stats.Damage(cohort).IsMultiplierSet() ? stats.Damage(cohort) : stats.DOTDamage(cohort);
    gachaUpgradeNumberText->SetText(shown.GetMultiplier(cardLevel));
}

}  // namespace game
