/*
 * Carries one pooled tower from placement to removal. Setup() copies a record in and builds the
 * look, the gun's slots and the fire state from the bound card; it reads the spot, so parent must
 * be set before it. Updates then slide the tower or let the gun aim and fire, until Despawn()
 * hands it back and drops the card. Flags for dragging, sliding, merging and the stash are shared
 * by nearly all steps: they choose the layer, the scale and whether the tower may shoot, so they
 * are set before the methods that read them.
 */
#include "game/battle/towers/TowerBase.h"

#include "game/base/identity/CardID.h"
#include "game/base/settings/HapticSettings.h"
#include "game/base/ui/SetTextCore.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/creeps/CreepScript.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/towers/TowerController.h"
#include "game/battle/towers/TowerFamilies.h"
#include "game/battle/towers/TowerFamily.h"
#include "game/battle/towers/bullets/BulletManager.h"
#include "game/battle/towers/look/TowerVisuals.h"
#include "game/battle/towers/spots/AutoMerging.h"
#include "game/battle/towers/spots/TowerDragging.h"
#include "game/battle/towers/spots/TowerLocationScript.h"
#include "game/battle/towers/stats/TowerCardState.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameController.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/device/HapticController.h"
#include "game/ui/AudioController.h"
#include "game/ui/hud/InGameMenu.h"
#include "game/ui/hud/TopUI.h"

namespace game {

REGISTER(TowerBase);

namespace {

constexpr std::string_view kFieldLayer = "Towers";
constexpr std::string_view kStashLayer = "Stash";
constexpr std::string_view kGrabbedLayer = "Grabbed";
constexpr std::string_view kUpgradeLayer = "TowerUpgrade";

}  // namespace

void TowerBase::SetCard(std::shared_ptr<TowerCardState> value) {
    if (value == boundCard) return;
    // The old card's hold is released before the new card is stored, because Definition() reads
    // whichever card is bound at that moment.
    if (boundCard && boundCard->towerSetup) Definition().lazyPhases.ReleasePrefab(&GetObject());
    boundCard = std::move(value);
    look.SetPhases(boundCard && boundCard->towerSetup ? Definition().lazyPhases.GetPrefab(&GetObject()) : nullptr);
}

// Dereferences both pointers unchecked, so a card with a setup must be bound.
TowerSetup& TowerBase::Definition() const {
    return *boundCard->towerSetup;
}

CardID TowerBase::GetCardID() const {
    return boundCard ? boundCard->CardIDdefinition() : kNoCard;
}

TowerType TowerBase::type() const {
    return boundCard ? boundCard->towerType : TowerType::NONE;
}

// Gates the statistics: without a card or its setup they answer zero instead of following a null
// pointer. Each failed check writes a log line.
bool TowerBase::HasCard() const {
    if (boundCard && boundCard->towerSetup) return true;
    Log::Info("CANNOT GET DEFINITION OF TOWER");
    return false;
}

BigValue TowerBase::ScaledDamage(float cardDamage) const {
    return controllers->towers->DamageAtLevel(cardDamage, type(), Level());
}

BigValue TowerBase::Damage() const {
    return HasCard() ? ScaledDamage(boundCard->Damage()) : BigValue();
}

BigValue TowerBase::DotDamage() const {
    return HasCard() ? ScaledDamage(boundCard->DotDamage()) : BigValue();
}

float TowerBase::AttackInterval() const {
    return HasCard() ? boundCard->Speed() : 0;
}

float TowerBase::Range() const {
    // The settings hold a floor for the range: a card with 1.5 under a minimum of 2 gets 2.
    return HasCard() ? std::max(boundCard->Range(), controllers->gameSettings->towerMinimumRange) : 0;
}

float TowerBase::Splash() const {
    return HasCard() ? boundCard->Splash() : 0;
}

int TowerBase::DotSteps() const {
    return HasCard() ? boundCard->DotSteps() : 0;
}

float TowerBase::DotInterval() const {
    return HasCard() ? boundCard->DotInterval() : 0;
}

float TowerBase::Stun() const {
    return HasCard() ? boundCard->Stun() : 0;
}

float TowerBase::Slow() const {
    return HasCard() ? boundCard->Slow() : 0;
}

float TowerBase::Money() const {
    return HasCard() ? boundCard->Money() : 0;
}

int TowerBase::Bounce() const {
    return HasCard() ? boundCard->Bounce() : 0;
}

void TowerBase::OnInitialize() {
    const std::size_t largestWave = controllers->gameSettings->Balance().maximumWaveEnemyCount + 5;
    gun.Reserve(largestWave);
    ResetData();
    look.HideHyperMode();
}

void TowerBase::ResetData() {
    // The flags are cleared first, because UpdateSortingLayers() below picks the layer from them.
    ForgetActivity();
    data.level = 1;
    wasTypeSwapped = false;
    gun.Forget();
    UpdateSortingLayers();
    UpdateText(true);
    ResetAttackTimer();
}

// A pooled tower comes back as another, which must not inherit a merge or a drag.
void TowerBase::ForgetActivity() {
    // A LevelUp() or Despawn() still waiting for a merge animation would otherwise strike the
    // tower in its next life.
    CancelCalls();
    isMerging = isMergingInto = false;
    dragged = rouletteUpgrading = movingToNewPosition = false;
}

void TowerBase::Setup(const TowerData& record, bool isLoaded) {
    data = record;
    look.SetGroupOrder(0);
    // Taken from the spot before OnTypeChange(), which uses it to choose between the InStash and
    // Charging states.
    isInStash = parent->isStash;
    updateScale = true;
    GetObject().SetLocalScale(1);
    look.ResetTurning();

    OnTypeChange();
    UpdateSortingLayers();
    UpdateText(false);
    // A tower restored from a save skips the placing event and the raised canvases.
    if (isLoaded) return;
    onPlaced.Invoke();
    look.SetCanvasLevels(SortingPos() + 3, SortingPos() + 5);
}

// Rebuilds everything that depends on the card. The modules are spawned before the fire state
// restarts, so that the new ones hear of it, and the number of target slots is set anew because
// cards differ in it.
void TowerBase::OnTypeChange() {
    SetVisuals();
    UpdateTurretModules();
    UpdateTargetingAmount();
    RestartFireState();
    UpdateVisual(parent && parent->allowedToShoot);
    CallAfter(0, &TowerBase::ResetVisual);
}

void TowerBase::RestartFireState() {
    // SetFireState() ignores a value equal to the current one. Passing through Spawning makes the
    // next state count as a change, so the modules are told even if the tower was Charging
    // already.
    fireState = TowerFireState::Spawning;
    SetFireState(isInStash ? TowerFireState::InStash : TowerFireState::Charging);
}

void TowerBase::SetFireState(TowerFireState value) {
    if (value == fireState) return;
    fireState = value;
    look.TellModules(value);
}

void TowerBase::Despawn() {
    // Read before ForgetActivity() clears it; it decides below whether auto merging goes on.
    const bool merged = isMergingInto;
    ForgetActivity();
    // After MergeInto(), parent is the surviving tower's spot. The comparison keeps that tower
    // registered there when this one leaves.
    if (parent && parent->CurrentTower == this) parent->CurrentTower = nullptr;
    controllers->towers->Despawn(*this);
    controllers->stageActive->SaveTowerSetup();
    if (merged) controllers->autoMerging->StartAutoMerging();
    SetCard(nullptr);
}

void TowerBase::HandleUpdate() {
    if (!controllers) return;
    UpdateDragHints();
    // A held tower may fire although its spot does not allow shooting. UpdateTargeting() still
    // stops one that counts as stashed.
    const bool canFire = parent && (parent->allowedToShoot || dragged);
    if (parent) {
        look.ShowActive(!parent->isStash);
        UpdateVisual(canFire);
        // While it slides, the tower neither aims nor fires; this return skips the targeting
        // below.
        if (movingToNewPosition) return Slide();
    }
    UpdateHyperModeVisuals(canFire);
    // The looks above go on while the game is on hold, the fighting below does not. A tower that
    // is merging away must also stop here, or it could claim the spot on the next line.
    if (isMergingInto || controllers->run.GameOnHoldOrTutorial()) return;

    if (parent && !parent->CurrentTower) parent->CurrentTower = this;
    UpdateTargeting(canFire);
}

void TowerBase::OnLateUpdate() {
    // Scale changes are only flagged during the frame and applied here once, when dragging and
    // stash state have settled. Several requests in one frame cost one change.
    if (!std::exchange(updateScale, false)) return;
    const ArtSettings& art = *controllers->artSettings;
    GetObject().SetLocalScale(!dragged ? 1 : isInStash ? art.scalePickedUpStashedTower : art.scalePickedUpActiveTower);
}

// Needs parent to name the destination already. The moving flag is set before the layers are
// chosen, so the tower slides on the grabbed layer.
void TowerBase::MoveToOtherLocation() {
    movingToNewPosition = true;
    timeStart = Time::Now();
    positionStart = Position();
    SetState(parent->isStash);
    UpdateSortingLayers();
}

void TowerBase::Slide() {
    const ArtSettings& art = *controllers->artSettings;
    const float progress = static_cast<float>(Time::Now() - timeStart) * art.speedTowerMovement;
    // The curve decides when the slide ends, not the progress: at a speed of 4 the progress is 1
    // after 0.25 seconds, but the tower arrives only once the curve answers 1 or more. A curve
    // that stays below 1 would keep it sliding.
    const float t = art.curveTowerSwap.Evaluate(progress);
    SetPosition(Lerp(positionStart, parent->Position(), t));
    if (t < 1) return;
    movingToNewPosition = false;
    UpdateSortingLayers();
}

void TowerBase::StartDragging() {
    dragged = true;
    movingToNewPosition = false;
    updateScale = true;
    UpdateSortingLayers();
    controllers->audio->PlayTowerDragStartSound();
}

void TowerBase::StopDragging() {
    dragged = false;
    updateScale = true;
    if (parent) {
        // Written straight from the spot, so dropping a tower does not raise onChangeState the way
        // SetState() does.
        isInStash = parent->isStash;
        if (isInStash) SetFireState(TowerFireState::InStash);
    }
    UpdateSortingLayers();
    controllers->audio->PlayTowerDragStopSound();
}

void TowerBase::SetState(bool inStash) {
    // Only a real change raises the event and touches the fire state. Listeners run while
    // isInStash still has its old value. A tower that leaves the stash starts a full charge, so it
    // cannot fire at once.
    if (inStash != isInStash) {
        onChangeState.Invoke();
        if (inStash)
            SetFireState(TowerFireState::InStash);
        else
            ResetAttackTimer();
    }
    updateScale = true;
    isInStash = inStash;
}

bool TowerBase::Matches(const TowerBase& other) const {
    // Leaving itself out keeps a held tower from showing the merge hint on itself.
    return &other != this && other.type() == type() && other.Level() == Level();
}

void TowerBase::Merge() {
    controllers->run.ResetMergeInfoTimer();
    GetObject().SetLocalScale(1);
    SetState(parent->isStash);
    look.SetCanvasLevels(SortingPos() + 3, SortingPos() + 5);
    onMerge.Invoke();
    isMerging = true;
    controllers->audio->PlayTowerMergeSound();

    // The level rises at once, but the new picture and number wait for LevelUp() after the
    // animation. Until then Level() and Matches() already answer with the new level, and isMerging
    // keeps the tower out of other merges.
    ++data.level;
    Analytics::Merge(type(), data.level);
    CallAfter(controllers->artSettings->timeMergeAnimation, &TowerBase::LevelUp);
    UpdateBaseBackground();
    controllers->hapticController->Feedback(controllers->gameSettings->hapticSettings->towerMerge);
    controllers->inGameMenu->UpdateFightBossButtonVisibility();
}

void TowerBase::MergeInto(TowerBase* other) {
    // Refusing a tower that is already merging also keeps a second Despawn() from being scheduled.
    if (!other || !IsNotMerging()) return;
    UpdateBaseBackground();
    look.SetCanvasLevels(other->SortingPos() + 1, other->SortingPos() + 2);
    GetObject().SetLocalScale(1);
    SetPosition(other->Position());
    isMergingInto = true;
    dragged = movingToNewPosition = false;
    parent = other->parent;
    onMergeInto.Invoke();
    // The same delay as in Merge(), so this tower goes when the other one shows its new level.
    CallAfter(controllers->artSettings->timeMergeAnimation, &TowerBase::Despawn);
}

void TowerBase::LevelUp() {
    ResetVisual();
    UpdateText(false);
    onLevelUp.Invoke();
    isMerging = false;
}

void TowerBase::PushLevelUp(int add) {
    data.level += add;
    controllers->stageActive->SaveTowerSetup();
    LevelUp();
}

// Sets the level outright instead of adding to it. It is saved before the show starts, so the
// record does not depend on the sequence reaching its end.
void TowerBase::LevelUpByRoulette(int rouletteLevel) {
    ResetVisual();
    data.level = rouletteLevel;
    controllers->stageActive->SaveTowerSetup();
    isMerging = false;
    StartTask(RouletteSequence());
}

// The waits add up: with a delay of 0.5 and a scale time of 0.3 seconds, the particles start at
// 0.8 and the number changes at 0.9, behind the burst.
Task TowerBase::RouletteSequence() {
    const ArtSettings& art = *controllers->artSettings;
    co_await Seconds{art.timeTowerRouletteDelay};
    onStartRouletteLevelUp.Invoke();
    co_await Seconds{art.timeTowerRouletteScale};
    FireUpgradedByRoulette();
    co_await Seconds{0.1};
    UpdateText(false);
    co_await Seconds{art.timeTowerRouletteExplosion};
    onEndRouletteLevelUp.Invoke();
}

// The animation shows the new number when it peaks.
void TowerBase::RouletteBagLevelUp() {
    data.level += controllers->gameSettings->Balance().bonusPickup.rouletteBagReward;
    controllers->stageActive->SaveTowerSetup();
    look.PlayBagUpgrade();
}

// Fighting: the gun locks on and fires, the tower decides when and keeps the fire state.

void TowerBase::OnTriggerEnter(CircleCollider& other) {
    AddTarget(other.GetComponent<CreepScript>());
}

void TowerBase::OnTriggerExit(CircleCollider& other) {
    RemoveTarget(other.GetComponent<CreepScript>());
}

void TowerBase::AddTarget(CreepScript* creep) {
    gun.AddTarget(creep);
}

void TowerBase::RemoveTarget(CreepScript* creep) {
    gun.RemoveTarget(creep);
}

void TowerBase::UpdateTargetingAmount() {
    // Without a card the gun is given one slot.
    gun.SetSlots(boundCard ? boundCard->Stats().targetCount : 1);
}

// Keeps the trigger as wide as the current range, even in the stash. Outside it, locks are renewed
// even when the tower may not fire, so targets are at hand once it may. They are renewed before
// turning and shooting, which both work on them.
void TowerBase::UpdateTargeting(bool canFire) {
    if (!HasCard()) return;
    trigger->radius = Range();
    if (isInStash) return;
    gun.UpdateTargetsLockedOn(Position(), *boundCard);
    if (!canFire) return;

    // This card's turret spins steadily; any other turning part follows the target.
    if (Object* turning = look.Turning(); turning && GetCardID() == CardID::L_TowerSTC_Multishot)
        gun.Spin(*turning, Time::Delta());
    else if (turning)
        gun.LookAtTarget(*turning);
    if (gun.Due(controllers->run.GameTime())) Attack();
}

void TowerBase::ResetAttackTimer() {
    SetFireState(TowerFireState::Charging);
    // The setting multiplies the waiting time, so a larger one means slower fire. An interval of 2
    // with a setting of 1 and a bonus of 2 waits 1 second, at charge speed 1. Without a card the
    // interval is 0, and the check below avoids dividing by it.
    float interval = AttackInterval() * controllers->gameSettings->Balance().speedTowerAttack;
    if (controllers->ads->boosts.IsBonusTowerSpeedActive())
        interval /= controllers->gameSettings->adSettings->multiplierBonusTowerSpeed;
    if (interval > 0) look.SetChargeSpeed(1 / interval);
    gun.SetNextShot(controllers->run.GameTime() + interval);
}

// After a shot the modules hear Firing and then Charging at once. Without one the timer stays
// overdue, so the tower tries again on later updates and shoots as soon as it can; onReadyToFire
// is raised only on entering Ready.
void TowerBase::Attack() {
    if (AttackTargets()) {
        SetFireState(TowerFireState::Firing);
        ResetAttackTimer();
    } else if (fireState != TowerFireState::Ready) {
        SetFireState(TowerFireState::Ready);
        onReadyToFire.Invoke();
    }
}

Ref<BulletController> TowerBase::GetBulletController() const {
    return controllers->bullets->GetBulletController(type(), boundCard->attackType);
}

bool TowerBase::AttackTargets() {
    if (!gun.HasTarget()) return false;
    const Ref<BulletController> pool = GetBulletController();
    // Leaving before anything is fired makes Attack() treat a missing pool like a missing target.
    if (!pool) return false;

    const Shot shot{boundCard->towerSetup,
                    Level(),
                    Damage(),
                    {DotDamage(), DotInterval(), DotSteps(), Splash(), Stun(), Slow()},
                    Bounce()};
    const bool isMortar = GetCardID() == CardID::L_TowerSplash_Mortar;
    gun.Fire(*pool, shot, look.Muzzle(), dragged ? 2 : 1, isMortar ? look.TopSprite() : nullptr);

    if (isMortar) look.Reload();
    if (dragged) controllers->hapticController->Feedback(controllers->gameSettings->hapticSettings->towerDraggingShot);
    return true;
}

// Looks: the appearance shows what the tower tells it.

void TowerBase::SetVisuals() {
    // A false answer leaves the background, the turret animation and the randomly drawn spin
    // direction as they are.
    if (!look.SetVisuals(boundCard.get(), Level())) return;
    UpdateBaseBackground();
    SetTurretAnimation();
}

void TowerBase::ResetVisual() {
    // The resting levels, which undo the raised ones of placing and merging. At y = 1.25
    // SortingPos() is floor(-12.5) = -13, which gives -13 and -11; a tower with a smaller y gets
    // higher numbers.
    look.SetCanvasLevels(SortingPos(), SortingPos() + 2);
    SetVisuals();
    updateScale = true;
}

void TowerBase::UpdateText(bool shouldHide) {
    look.ShowLevel(Level(), boundCard && boundCard->towerSetup ? &Definition().colourBase : nullptr, shouldHide);
}

void TowerBase::UpdateVisual(bool canFire) {
    // Dragging alone can make canFire true, so the stash is ruled out here again.
    canFire = canFire && !isInStash;
    bool barrage = false;
    if (canFire && look.HasBarrage()) {
        const TowerFamily* family = controllers->gameSettings->towerFamilies->Find(type());
        barrage = family && family->barrage;
    }
    look.ShowFiring(canFire, barrage);
}

void TowerBase::UpdateHyperModeVisuals(bool canFire) {
    look.ShowHyperMode(controllers->ads->boosts.IsBonusTowerSpeedActive() && canFire && !dragged);
}

void TowerBase::UpdateDragHints() {
    const TowerBase* held = controllers->towerDragging->objectBeingDragged;
    const bool showRange = dragged && !isInStash && boundCard;
    // Dividing by the tower's scale cancels the enlargement of a picked-up tower: a range of 3 at
    // scale 1.5 gives 2, which is drawn as 3 again.
    look.ShowDragHints(held && !isMergingInto && Matches(*held),
                       showRange ? std::optional(boundCard->Range() / GetObject().LocalScale().x) : std::nullopt);
}

void TowerBase::UpdateBaseBackground() {
    look.ShowBaseBackground(GetCardID() == CardID::L_TowerSplash_Mortar);
}

void TowerBase::SetTurretAnimation() {
    look.SetTurretAnimation(Definition());
    // Other cards set 0, so that a tower whose card is switched does not keep the old spin. The
    // multishot turret turns either way with equal chance.
    float spin = 0;
    if (GetCardID() == CardID::L_TowerSTC_Multishot)
        spin = controllers->artSettings->stcLegendaryRotationSpeed * (Random::Value() >= 0.5f ? -1.0f : 1.0f);
    gun.SetSpin(spin);
}

// The first match wins: upgrading beats being held or sliding, and those beat the stash. Callers
// change the flags before they call this.
void TowerBase::UpdateSortingLayers() {
    if (rouletteUpgrading) return look.SetLayers(kUpgradeLayer);
    if (dragged || movingToNewPosition) return look.SetLayers(kGrabbedLayer);
    look.SetLayers(isInStash ? kStashLayer : kFieldLayer);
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
    // The first level is fixed at 3 above the sorting position. At -13 an upgrade gets -10 and -7,
    // and putting it back gives -10 and -8.
    look.SetUpgradeLayers(sortingLayer, SortingPos() + 3, SortingPos() + order);
}

void TowerBase::UpdateTurretModules() {
    if (HasCard()) look.SpawnModules(Definition(), *this);
}

void TowerBase::VisualizeGachaUpgrade() {
    look.VisualizeGachaUpgrade(boundCard.get(), static_cast<int>(GetCardID()));
}

}  // namespace game
