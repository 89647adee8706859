/*
 * Applies what the tower hands over to its sprites, texts, animators, particles and drawing order.
 * SetPhases has to come before SetVisuals, which picks one phase for the tower's present look and
 * a later one for the upgrade preview. SetTurretAnimation swaps the controllers and refreshes the
 * cached flag that SetChargeSpeed relies on. SpawnModules mounts the card's extra pieces, which
 * then receive fire states through TellModules, and a turret module takes over as the muzzle.
 */
#include "game/battle/towers/look/TowerAppearance.h"

#include "game/base/DevLog.h"
#include "game/base/ui/SetTextCore.h"
#include "game/base/utility/UtilityExtensions.h"
#include "game/battle/towers/TowerBase.h"
#include "game/battle/towers/look/TowerModuleCore.h"
#include "game/battle/towers/look/TowerVisuals.h"
#include "game/battle/towers/stats/TowerCardState.h"

namespace game {

namespace {

// Levels by which the upgrade preview looks ahead.
constexpr int kPreviewLead = 2;

// Every part of a tower is optional.
void Dress(SpriteRenderer* part, Sprite sprite, bool used = true) {
    // An unused part loses its sprite, so nothing from an earlier phase stays visible.
    if (part) part->sprite = used ? sprite : nullptr;
}

void ShowPart(auto& part, bool shown) {
    // Parts already in the wanted state are left alone, so repeated calls do not activate them
    // again.
    if (part && part->IsActiveSelf() != shown) part->SetActive(shown);
}

void SetLayerOf(SortingLayer layer, const auto&... parts) {
    ((parts ? void(parts->sortingLayer = layer) : void()), ...);
}

}  // namespace

bool TowerAppearance::SetVisuals(const TowerCardState* card, int level) {
    // The order matters: card->data may only be read once card is known to be set. The first gap
    // found is the one logged, and no part is changed.
    const std::string_view missing = !card          ? "card is null."
                                     : !card->data  ? "card data is null."
                                     : !lazyVisuals ? "lazyVisuals is null."
                                                    : "";
    if (!missing.empty()) {
        DevLog::LogError(this, "[SetVisuals] {0}", missing);
        return false;
    }

    // A card unlocked on level 3 with its tower at level 7 has grown by 4, so the preview below
    // asks for phase 6. A level below the unlocking one counts as 0.
    const int growth = std::max(0, level - card->data->unlockedOnLevel);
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
    // Each graphic keeps its own alpha and takes only the hue of the card.
    for (const Ref<Graphic>& graphic : familyTinted)
        graphic->color = card->towerSetup->colourBase.WithAlpha(graphic->color.a);
    // Both are set on every call, so a change of card also switches off the particles of the old
    // rarity.
    ShowPart(particlesEpic, card->GetRarity() == CardRarity::Epic);
    ShowPart(particlesLegendary, card->GetRarity() == CardRarity::Legendary);
    return true;
}

void TowerAppearance::ShowLevel(int level, const Color* colour, bool shouldHide) {
    const std::string shown = std::to_string(level);
    for (Text* text : {textLevel.Get(), textLevelIdle.Get()})
        if (text) text->SetText(shown);
    // The push texts alone take the colour and can be hidden. A null colour leaves the one they
    // have.
    for (Text* styled : {textLevelPush.Get(), textLevelIdlePush.Get()}) {
        if (!styled) continue;
        styled->SetText(shown);
        if (colour) styled->SetColor(*colour);
        if (shouldHide) styled->Hide();
    }
}

void TowerAppearance::ShowUpgradeLevel(int level) {
    if (textLevelUpgrade) textLevelUpgrade->SetText(std::to_string(level));
}

void TowerAppearance::ShowFiring(bool canFire, bool barrage) {
    ShowPart(spriteIdle, !canFire);
    ShowPart(spriteTop, canFire);
    ShowPart(spriteBase, canFire);

    // Play is called only when nothing is being emitted, so repeated calls do not restart a
    // running barrage.
    if (!particlesBarage) return;
    if (!canFire || !barrage)
        particlesBarage->Stop();
    else if (!particlesBarage->IsEmitting())
        particlesBarage->Play();
}

void TowerAppearance::ShowHyperMode(bool hyper) {
    ShowPart(particlesHyperMode, hyper);
    // While the turret is inactive in the hierarchy the parameter is left as it is, so hyper mode
    // must be shown again once the turret is back.
    if (turretAnimator->IsActiveInHierarchy())
        turretAnimator->SetFloatAt(shownHyperMode.In(*turretAnimator), hyper ? 1 : 0);
}

void TowerAppearance::HideHyperMode() {
    if (particlesHyperMode) particlesHyperMode->Hide();
}

void TowerAppearance::ShowActive(bool active) {
    animator->SetFloatAt(shownActive.In(*animator), active ? 1 : 0);
}

void TowerAppearance::ShowDragHints(bool merge, std::optional<float> rangeScale) {
    ShowPart(mergeHint, merge);
    ShowPart(rangeRing, rangeScale.has_value());
    // Without a scale the ring is hidden and keeps its last size.
    if (rangeRing && rangeScale) rangeRing->SetLocalScale(*rangeScale);
}

void TowerAppearance::ShowBaseBackground(bool shown) {
    ShowPart(spriteBackground, shown);
}

void TowerAppearance::SetTurretAnimation(const TowerSetup& setup) {
    // An override needs both its flag and its controller. Otherwise the fallback is set, which
    // also clears the override of an earlier setup.
    const bool ownTurret = setup.overrideTurretAnimation && setup.turretOverrideAnimator;
    const bool ownBase = setup.overrideBaseAnimation && setup.baseOverrideAnimator;
    turretAnimator->SetController(ownTurret ? setup.turretOverrideAnimator : fallbackTurretAnimatorController);
    baseAnimator->SetController(ownBase ? setup.baseOverrideAnimator : fallbackBaseAnimatorController);
    // Must follow the swap, since the new controller may lack the parameter that the old one had.
    UpdateHasChargingTurret();
}

void TowerAppearance::UpdateHasChargingTurret() {
    // The result is cached for SetChargeSpeed. It is false while the turret's animator is inactive
    // or disabled, so it has to be worked out again after the animator is switched on.
    HasAnimatedTurretCharge = turretAnimator->IsActiveAndEnabled() && turretAnimator->HasParameter("ChargeSpeed");
}

void TowerAppearance::SetChargeSpeed(float speed) {
    if (HasAnimatedTurretCharge) turretAnimator->SetFloatAt(chargeSpeed.In(*turretAnimator), speed);
}

// The sprites are drawn with the group, whatever their own layers.
void TowerAppearance::SetLayers(std::string_view sortingLayer) {
    const SortingLayer layer = SortingLayer::Named(sortingLayer);
    // The upgrade canvas is left out here; SetUpgradeLayers gives it its layer.
    SetLayerOf(layer, sortingGroup, canvasLevel, canvasLevelIdle);
    for (TowerModuleCore* mounted : {moduleBase.Get(), moduleTurret.Get()})
        if (mounted) mounted->SetSortingLayer(layer);
}

void TowerAppearance::SetCanvasLevels(int orderGroup, int orderCanvas) {
    sortingGroup->sortingOrder = orderGroup;
    for (SortingGroup* canvas : {canvasLevel.Get(), canvasLevelIdle.Get(), canvasLevelUpgrade.Get()})
        if (canvas) canvas->sortingOrder = orderCanvas;
}

void TowerAppearance::SetGroupOrder(int order) {
    sortingGroup->sortingOrder = order;
}

void TowerAppearance::SetUpgradeLayers(std::string_view sortingLayer, int orderGroup, int orderCanvas) {
    // Moves only the preview's parts to the layer, but the orders set next also reach the group
    // and the other level canvases.
    SetLayerOf(SortingLayer::Named(sortingLayer), spriteLevelUpgrade, spriteExtensionLevelUpgrade, canvasLevelUpgrade);
    SetCanvasLevels(orderGroup, orderCanvas);
}

void TowerAppearance::SpawnModules(const TowerSetup& setup, TowerBase& tower) {
    SpawnModule(moduleTurret, *towerTurret, setup.moduleTurret, tower);
    SpawnModule(moduleBase, *towerBase, setup.moduleBase, tower);
    // Rebinding waits until both modules are mounted, because the objects under the turret and the
    // base have changed by then.
    turretAnimator->Rebind();
    baseAnimator->Rebind();
}

void TowerAppearance::SpawnModule(Ref<TowerModuleCore>& slot, Object& mount, const TowerModuleCore* original,
                                  TowerBase& tower) {
    // The old module is destroyed at once, before its successor is made, and also when the new
    // setup brings none.
    if (slot) slot->GetObject().DestroyImmediate();
    if (!original) return;
    slot = Instantiate(*original, &mount);
    ResetTransform(slot->GetObject());
    // Passing the tower picks the overload that accepts it; the one for a plain GameBehaviour
    // throws.
    slot->Initialize(tower);
}

void TowerAppearance::TellModules(TowerFireState state) {
    if (moduleBase) moduleBase->OnTowerFireStateChange(state);
    if (moduleTurret) moduleTurret->OnTowerFireStateChange(state);
}

void TowerAppearance::FireSwitchActiveParticles() {
    // A burst that is still emitting is left to run on.
    if (particlesSwitchActive && !particlesSwitchActive->IsEmitting()) particlesSwitchActive->Play();
}

void TowerAppearance::PlayBagUpgrade() {
    animator->SetTrigger("RVupgrade");
}

void TowerAppearance::VisualizeGachaUpgrade(const TowerCardState* card, int cardID) {
    const auto report = [this, cardID](std::string_view problem) {
        DevLog::LogError(this, "[Card ID: {0}] {1}", cardID, problem);
    };
    // Each check logs its own message and leaves before anything plays, so the effect is never
    // shown in part.
    if (!gachaUpgradeParticle) return report("No gacha upgrade particle system.");
    if (!gachaUpgradeNumberAnimator) return report("No gacha upgrade animator.");
    if (!card) return report("No card state.");
    if (!card->towerSetup) return report("No tower setup.");
    if (!gachaUpgradeNumberText) return report("No gacha upgrade number text");

    // The card is taken to have its new level already: at level 5 this shows the multiplier of
    // level 4, and ChangeGachaUpgradeNumber later shows that of level 5.
    ShowMultiplier(*card, card->Level() - 1);
    gachaUpgradeParticle->Play();
    gachaUpgradeNumberAnimator->SetTrigger("Trigger");
}

void TowerAppearance::ChangeGachaUpgradeNumber(const TowerCardState* card) {
    // Unlike VisualizeGachaUpgrade, this passes over a missing card or text without an error line.
    if (card && gachaUpgradeNumberText) ShowMultiplier(*card, card->Level());
}

void TowerAppearance::ShowMultiplier(const TowerCardState& card, int cardLevel) {
    const TowerStatistics& stats = card.Stats();
    const CohortType cohort = card.Cohort();
    // A card whose direct damage has no multiplier for its cohort shows that of its damage over
    // time.
    const DamageStatistic& shown =
        stats.Damage(cohort).IsMultiplierSet() ? stats.Damage(cohort) : stats.DOTDamage(cohort);
    gachaUpgradeNumberText->SetText(shown.GetMultiplier(cardLevel));
}

void TowerAppearance::ResetTurning() {
    if (towerTurning) towerTurning->SetLocalRotation(0);
}

Vec2 TowerAppearance::Muzzle() const {
    // A turret module replaces the socket that SetVisuals places, and without a nozzle of its own
    // it answers with its own object.
    return (moduleTurret ? moduleTurret->Nozzle() : *socketNozzle).Position();
}

const Sprite* TowerAppearance::TopSprite() const {
    // Points into the renderer itself, so it follows later sprite changes and must not outlive the
    // renderer.
    return spriteTop ? &spriteTop->sprite : nullptr;
}

void TowerAppearance::Reload() {
    baseAnimator->SetTrigger("Reload");
}

}  // namespace game
