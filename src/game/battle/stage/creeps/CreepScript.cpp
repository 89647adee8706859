/*
 * Drives one enemy from spawn to its return to the pool. Each Step refreshes the life bar and
 * walks the path segment by segment through Move, Advance and EnterNextSegment, while Damage, Slow
 * and Stun change the same state between steps. Being killed and reaching the end both finish in
 * Die, which sets isDead at once but gives the object back only later through ReturnToPool. state
 * must hold the new life, with its path, before OnInitialize runs, and code that meets a creep
 * must expect a dead one that is still active.
 */
#include "game/battle/stage/creeps/CreepScript.h"

#include "game/base/BaseGameController.h"
#include "game/battle/stage/StageScript.h"
#include "game/battle/stage/balance/GameBalance.h"
#include "game/battle/stage/creeps/DamageController.h"
#include "game/battle/stage/creeps/EffectsController.h"
#include "game/battle/stage/creeps/EnemyFluidScript.h"
#include "game/battle/stage/creeps/EnemyPool.h"
#include "game/battle/stage/creeps/EnemySplashManager.h"
#include "game/battle/stage/creeps/EnemyVisual.h"
#include "game/battle/stage/loop/LevelManagerScript.h"
#include "game/battle/stage/paths/PathTeleporterScript.h"
#include "game/battle/towers/attachers/AttacherScript.h"
#include "game/battle/towers/spots/TowerSpotController.h"
#include "game/battle/towers/stash/StashUIController.h"
#include "game/battle/towers/stats/TowerColor.h"
#include "game/economy/Economy.h"
#include "game/hub/ArtSettings.h"
#include "game/hub/GameSettings.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/ads/Advertising.h"
#include "game/ui/AudioController.h"
#include "game/ui/widgets/color/AnimatedFillScript.h"

namespace game {

REGISTER(CreepScript);

float CreepScript::State::GetLifePercentage() const {
    return (lifeCurrent / lifeMaximum).ToFloat();
}

void CreepScript::Initialize(EnemyPool& pool) {
    controller = &pool;
    GameBehaviour::Initialize(pool);
}

void CreepScript::OnInitialize() {
    // Taken only once, because EnterSegment overwrites the sorting layer and a reused creep would
    // otherwise adopt the last path's layer as its own.
    if (!ownLayer) ownLayer = sortingGroup->sortingLayer;
    // A restart empties the attachers' pools without telling their targets.
    std::erase_if(attachedList, [](const AttacherScript* attacher) { return !attacher || !attacher->IsActiveSelf(); });

    state.lengthJourney = state.GetPathDistance();
    SetPosition(state.path->StartPosition());
    GetObject().SetLayer(BaseGameController::layerEnemies);
    Show();

    const EnemyVisual* visual = controllers->artSettings->GetEnemyVisual(state.resistance);
    state.colourCreep = visual ? visual->colourBase : Color::White();
    SetColorBase(state.colourCreep);
    fill->Setup();
    state.hasArmor ? DonArmor() : SetArtBasic();
    ShowLife();
}

void CreepScript::SetColorBase(Color color) {
    if (spriteRenderer) spriteRenderer->color = color;
    if (fluid) fluid->Setup(color);
}

void CreepScript::SetArtBasic() {
    const ArtBasicEnemy& art = controllers->stageActive->IsEventStage() ? controllers->artSettings->enemyEvent
                                                                        : controllers->artSettings->enemyBasic;
    fill->Set(IsBoss() ? art.boss : art.normal, art.mask);
    if (fillArmor) fillArmor->Set(nullptr, nullptr);
}

void CreepScript::DonArmor() {
    state.hasArmor = true;
    const ArtArmoredEnemy& art = controllers->artSettings->enemyArmored;
    // With its own fill, armour lies over a body already drawn broken, so RemoveArmor only has to
    // clear that layer. Without one, the body itself wears the armour art and colour, and
    // RemoveArmor must swap in the broken art and the base colour.
    if (fillArmor) {
        fill->Set(art.broken, art.broken_mask);
        fillArmor->Set(art.armor, art.armor_mask);
        fillArmor->sprite->color = art.colorArmored;
    } else {
        fill->Set(art.armor, art.armor_mask);
        SetColorBase(art.colorArmored);
    }
}

void CreepScript::RemoveArmor() {
    if (!std::exchange(state.hasArmor, false)) return;
    controllers->effects->QueueArmorBreak(CreateEnemyInfo());
    if (fillArmor) return fillArmor->Set(nullptr, nullptr);
    fill->Set(controllers->artSettings->enemyArmored.broken, controllers->artSettings->enemyArmored.broken_mask);
    SetColorBase(state.colourCreep);
}

void CreepScript::ShowLife() {
    auto& shown = state.shownLife;
    if (!shown || shown->current != state.lifeCurrent || shown->maximum != state.lifeMaximum)
        shown = State::ShownLife{state.lifeCurrent, state.lifeMaximum, state.GetLifePercentage()};
    // The fill sways with time, so it is drawn again whether or not the life moved.
    const float life = shown->percentage;
    if (fluid) fluid->UpdateHealth(life);
    fill->UpdateHealth(life);
}

bool CreepScript::Step() {
    if (IsDead()) return false;
    ShowLife();
    return state.path && Move();
}

bool CreepScript::Move() {
    // A fresh or just teleported creep spends this frame on being placed and entering segment 0,
    // and starts walking on the next.
    if (state.pointCurrent < 0) {
        SetPosition(state.path->StartPosition());
        EnterNextSegment();
        return false;
    }

    // Taken before the length check, so the stun and slow timers run down even on a segment
    // without length.
    const float speed = TakeSpeed();
    if (state.lengthJourney <= 0) return false;
    return Advance(speed * Time::Delta(), speed);
}

// The way it walks is that of its speed, so that a frame that passes no time still takes it on from a segment's end.
bool CreepScript::Advance(float distance, float speed) {
    state.distanceTraveled += distance;
    // No segment lies before the first, so a creep driven backwards stops at the start.
    if (state.pointCurrent == 0) state.distanceTraveled = std::max(state.distanceTraveled, 0.0f);
    const float t = state.distanceTraveled / state.lengthJourney;
    Place(t);

    // A creep that was pushed back to a segment's very end stays on it until it walks forwards again.
    if (t >= 1 && speed > 0) return EnterNextSegment();
    if (t <= 0 && speed < 0 && state.pointCurrent > 0) {
        EnterSegment(state.pointCurrent - 1);
        // Set after EnterSegment, which zeroes the distance and loads the length of the segment
        // being backed into.
        state.distanceTraveled = state.lengthJourney;
    }
    return false;
}

void CreepScript::Place(float t) {
    const auto& last = state.placed;
    // Exact comparison is enough, since a held creep adds 0 and t comes out the same. The anchored
    // position is checked too, so a creep moved by other means is put back.
    if (last && last->t == t && last->segment == state.pointCurrent && last->end == state.positionEnd &&
        last->anchored == GetObject().AnchoredPosition())
        return;
    SetPosition(state.GetBezierPosition(t));
    state.placed = State::Placed{state.pointCurrent, state.positionEnd, t, GetObject().AnchoredPosition()};
}

// Also runs this frame's time off the stun or the slow; a stun keeps the slow's time from passing.
float CreepScript::TakeSpeed() {
    const StageBalance& balance = *controllers->stageActive->currentBalance;
    const float speed = IsBoss() ? balance.speedBoss : balance.speedEnemy;
    // Stands before the stun's return, so the immunity runs out during a stun as well.
    if (IsStunSlowCooldownActive()) state.slowStunResistanceCooldown -= Time::Delta();
    if (IsStunned()) {
        state.timeStunCurrent -= Time::Delta();
        return 0;
    }
    if (!IsSlowed()) return speed;
    state.timeSlowCurrent -= Time::Delta();
    return speed * (1 - state.slowAmount);
}

void CreepScript::EnterSegment(int index) {
    state.pointCurrent = index;
    state.positionEnd = index + 1;
    state.distanceTraveled = 0;
    state.lengthJourney = state.GetPathDistance();
    state.pathPoint = state.path->GetPoint(index);
    sortingGroup->sortingLayer = state.pathPoint->enemyLayer.value_or(*ownLayer);
}

bool CreepScript::EnterNextSegment() {
    EnterSegment(state.pointCurrent + 1);
    // With a Length() of 4, segments 0 to 2 are walked; entering 3 makes positionEnd 4 and ends
    // the path.
    if (state.positionEnd < state.path->Length()) return false;

    if (const auto teleporter = state.pathPoint.As<PathTeleporterScript>()) {
        state.path = teleporter->GetRandomDestination();
        // Makes the next Move start the new path from its beginning; life, slow and stun carry
        // over.
        state.pointCurrent = -1;
        state.pathPoint = state.path->GetPoint(0);
        return false;
    }
    ReachEnd();
    return true;
}

void CreepScript::ReachEnd() {
    LevelManagerScript& level = *controllers->levelManager;
    if (IsBoss())
        level.FailBossWave(Position(), state.GetLifePercentage(), state.lifeCurrent);
    else
        level.FailWave(Position());
    controllers->audio->PlayEnemyReachedEndSound();
    Die(EnemyDeathReason::ReachedEnd);
}

// AB and AIR are never resisted, even when resistance names the same type.
bool CreepScript::CheckForResistance(TowerType type) const {
    return type == state.resistance && type != TowerType::AB && type != TowerType::AIR;
}

bool CreepScript::Damage(BigValue amount, TowerType type) {
    if (IsDead() || amount <= 0) return false;

    // Armour takes precedence, so a hit is reduced once even when the creep also resists its type.
    const bool resisted = state.hasArmor || CheckForResistance(type);
    if (state.hasArmor)
        amount *= controllers->gameSettings->Balance().enemies.armored.resistance.chance;
    else if (resisted)
        amount *= controllers->stageActive->ResistedDamageShare();

    const LevelManagerScript& level = *controllers->levelManager;
    const TowerColor* color = controllers->artSettings->GetTowerColor(type);
    DamageController& numbers = resisted ? *level.resistanceVisuals : *level.damageVisuals;
    numbers.PushDamage(this, DamageSocket->Position(), amount, color ? color->colourBase : Color::Black());

    // A hit of 10 on 10 life leaves the creep alive at 0; the next one above 0 kills it.
    if (amount > state.lifeCurrent) {
        state.lifeCurrent = 0;
        RewardPlayer();
        controllers->audio->PlayEnemyDeathSound(IsBoss());
        Die(EnemyDeathReason::Killed);
    } else {
        state.lifeCurrent -= amount;
        onHit.Invoke();
    }
    return resisted;
}

void CreepScript::RewardPlayer() {
    const StageScript& stage = *controllers->stageActive;
    if (!stage.EarnMoneyFromCreeps()) return;

    BigValue money = stage.currentBalance->GetKillMoney(stage.Invasion(), IsBoss(), state.multiplierWaveCount);
    // The boost is rounded up before the spots' bonus is applied: 5 times 1.5 becomes 8, and a
    // further 0.25 makes 10.
    if (controllers->ads->boosts.IsBonusMoneyActive())
        money = (money * controllers->gameSettings->adSettings->multiplierBonusMoney).Ceiled();
    money *= 1 + stage.spots->GetAddedMoneyBonus();
    // The counter goes up when the coin reaches it.
    CreepDamageScript& coin = controllers->levelManager->SpawnRewardCoin();
    StashUIController& stash = *stage.stashUI;
    // The delay is meant for this one gain and is set back to 0 right after, so that it does not
    // hold up later ones.
    stash.ShowGainsAfter(coin.FlightTime());
    controllers->economy->GainMoney(money);
    stash.ShowGainsAfter(0);
    // Pushed before FlyTo, since a push cancels any flight and FlyTo starts from the position it
    // set.
    coin.PushReward(Position(), money);
    coin.FlyTo(stash.CoinTarget());
}

// False when the creep shrugs it off. A boss that does not becomes immune for a while.
bool CreepScript::TryHinder() {
    if (state.resistance == TowerType::SLOW || IsStunSlowCooldownActive()) return false;
    if (IsBoss()) state.slowStunResistanceCooldown = controllers->gameSettings->Balance().BossImmuneCooldown;
    return true;
}

void CreepScript::Slow(float amount) {
    if (!TryHinder()) return;
    // A new slow replaces the old one rather than adding to it: 0.5 followed by 0.2 leaves 0.2 for
    // the full length.
    state.slowAmount = amount;
    state.timeSlowCurrent = controllers->gameSettings->Balance().lengthSlowEnemy;
}

void CreepScript::Stun(float length) {
    if (TryHinder()) Hold(length);
}

void CreepScript::Die(EnemyDeathReason reason) {
    // Set before anything else, so that calls made from here on find the creep dead and a second
    // Die does nothing.
    if (std::exchange(state.isDead, true)) return;
    if (reason == EnemyDeathReason::Killed) {
        controller->DeathEffect(CreateEnemyInfo());
        LeaveSplash();
    }
    controllers->levelManager->OnEnemyDeath(*this, reason);
    StartTask(ReturnToPool());
}

void CreepScript::LeaveSplash() {
    const ArtSettings& art = *controllers->artSettings;
    const float size = art.sizeSplash.Lerp(Engine::Current().GetCosmeticRandom().Value());
    SplashScript& splash = controllers->levelManager->GetRandomSplash();
    splash.Initialize(*this);
    splash.SetPosition(Position());
    splash.Splash(art.timeSplashLife, state.colourCreep, IsBoss() ? size * art.sizeBossSplash : size);
}

// The creep stays active, though dead, for the rest of the frame and through a physics step spent
// at the safe zone. Physics thus sees it away from the place of its death before the pool takes it
// back, so these waits must keep their order.
Task CreepScript::ReturnToPool() {
    co_await NextFrame{};
    SetPosition(controller->safeZone->Position());
    co_await PhysicsStep{};
    controller->Deactivate(*this, true);
}

void CreepScript::AddAttacher(AttacherScript* attacher) {
    if (attacher && std::find(attachedList.begin(), attachedList.end(), attacher) == attachedList.end())
        attachedList.emplace_back(attacher);
}

void CreepScript::RemoveAttacher(AttacherScript* attacher) {
    // target is cleared only while it is still this creep, so an attacher that has moved on keeps
    // its new one.
    if (attacher && std::erase(attachedList, attacher) > 0 && attacher->target == this) attacher->target = nullptr;
}

bool CreepScript::HasAttacher(const AttacherScript* attacher) {
    if (!attacher) return false;
    const auto found = std::find_if(attachedList.begin(), attachedList.end(), [&](const AttacherScript* other) {
        return other && other->type == attacher->type && other->attacherType() == attacher->attacherType();
    });
    if (found == attachedList.end()) return false;

    AttacherScript& same = **found;
    // A DOTInfest poison counts as present and stays, as does a match of any other tower type.
    // Other DOT is switched off and reported absent, so the caller can attach its own.
    if (same.type != TowerType::DOT || same.attacherType() == AttacherScript::AttacherType::DOTInfest) return true;
    same.Deactive();
    return false;
}

bool CreepScript::HasDotAttacher() const {
    return std::any_of(attachedList.begin(), attachedList.end(),
                       [](const AttacherScript* attacher) { return attacher && attacher->type == TowerType::DOT; });
}

}  // namespace game
