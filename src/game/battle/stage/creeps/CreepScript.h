#pragma once

#include "game/Prelude.h"
#include "game/base/GameBehaviour.h"
#include "game/base/identity/TowerType.h"
#include "game/base/values/BigValue.h"
#include "game/battle/stage/creeps/EnemyInfo.h"
#include "game/battle/stage/creeps/EnemyType.h"
#include "game/battle/stage/paths/PathListScript.h"

namespace game {

class AnimatedFillScript;
class AttacherScript;
class EnemyFluidScript;
class EnemyPool;

// One enemy. It walks its path, takes damage, slows and stuns, and either dies and pays or gets through and loses
// the wave. Creeps are pooled: whoever keeps one across frames should keep its ID too.
class CreepScript : public GameBehaviour {
public:
    // One life of a creep; every spawn starts with a new one.
    struct State {
        int ID = -1;
        Ref<PathListScript> path;
        // The ends of the current segment. -1 means not yet on the path.
        int pointCurrent = -1;
        int positionEnd = 1;
        Ref<PathPointScript> pathPoint;
        // Along the current segment, whose length is `lengthJourney`.
        float distanceTraveled = 0;
        float lengthJourney = -1;

        bool isBoss = false;
        // The number of creeps that a boss stands for.
        int multiplierWaveCount = 1;
        TowerType resistance = TowerType::NONE;
        bool hasArmor = false;
        bool isFlying = false;
        Color colourCreep = Color::Black();
        BigValue lifeCurrent;
        BigValue lifeMaximum;

        // Seconds left of each.
        float timeSlowCurrent = -1;
        float timeStunCurrent = -1;
        float slowStunResistanceCooldown = -1;
        // The share of speed that a slow takes. Above 1 the creep walks backwards.
        float slowAmount = 0;

        bool isDead = false;

        // Where on the path the creep was last put, and the anchored position that gave. A creep that stands
        // still there needs no new place.
        struct Placed {
            int segment = -1;
            int end = -1;
            float t = -1;
            Vec2 anchored{0};
        };
        std::optional<Placed> placed;
        // The life that the bar was last given, so that a life that did not change costs no division.
        struct ShownLife {
            BigValue current;
            BigValue maximum;
            float percentage = 1;
        };
        std::optional<ShownLife> shownLife;

        float GetLifePercentage() const;
        // The measure of progress that towers sort by.
        float totalDistanceTraveled() const {
            return distanceTraveled + PathListScript::kSegmentProgress * static_cast<float>(pointCurrent);
        }
        bool IsProtected() const { return !pathPoint || pathPoint->protectedPath; }
        float GetPathDistance() const { return path->GetPathDistance(pointCurrent, positionEnd); }
        Vec2 GetBezierPosition(float t) const { return path->GetBezierPosition(pointCurrent, positionEnd, t); }
    };

    using GameBehaviour::Initialize;
    void Initialize(EnemyPool& pool);
    // The creep's frame, run by its pool. True when it has just lost the wave.
    bool Step();

    int ID() const { return state.ID; }
    bool IsBoss() const { return state.isBoss; }
    bool IsDead() const { return state.isDead; }
    TowerType Resistance() const { return state.resistance; }
    bool IsProtected() const { return state.IsProtected(); }
    bool IsStunned() const { return state.timeStunCurrent > 0; }
    bool IsSlowed() const { return state.timeSlowCurrent > 0; }
    bool IsStunSlowCooldownActive() const { return state.slowStunResistanceCooldown > 0; }
    Ref<PathListScript> Path() const { return state.path; }
    bool CheckForResistance(TowerType type) const;
    EnemyInfo CreateEnemyInfo() const { return {Position(), state.colourCreep}; }

    // Answers whether the hit was resisted. Only a hit larger than the remaining life kills.
    bool Damage(BigValue amount, TowerType type);
    void Slow(float amount);
    // Only a creep that is not immune to being hindered is held.
    void Stun(float length);
    // Keeps the creep where it stands for this long, whatever it resists; 0 lets it go.
    void Hold(float seconds) { state.timeStunCurrent = seconds; }
    // Walks this far along its road at once, as its frames would; a negative distance walks back. True when it
    // has just lost the wave.
    bool Walk(float distance) { return Advance(distance, distance); }
    // Only the first death of a life counts.
    void Die(EnemyDeathReason reason);
    void DonArmor();
    void RemoveArmor();

    void AddAttacher(AttacherScript* attacher);
    void RemoveAttacher(AttacherScript* attacher);
    // Whether one of the same kind is on the creep. A plain poison is instead taken off, to make room for the new one.
    bool HasAttacher(const AttacherScript* attacher);
    bool HasDotAttacher() const;

    HUB_PARTS(ads, economy, effects, levelManager, stageActive, audio, gameSettings, artSettings);

    static constexpr void Describe(auto& d) {
        GameBehaviour::Describe(d);
        REQUIRED_FIELDS(d, DamageSocket, fill, sortingGroup);
        FIELDS(d, spriteRenderer, fillArmor, fluid, onHit);
    }

    State state;
    std::vector<Ref<AttacherScript>> attachedList;
    Ref<Object> DamageSocket;

protected:
    void OnInitialize() override;

private:
    void SetColorBase(Color color);
    void SetArtBasic();
    void ShowLife();
    bool Move();
    bool Advance(float distance, float speed);
    void Place(float t);
    float TakeSpeed();
    bool EnterNextSegment();
    void EnterSegment(int index);
    void ReachEnd();
    bool TryHinder();
    void RewardPlayer();
    void LeaveSplash();
    Task ReturnToPool();

    Ref<SpriteRenderer> spriteRenderer;
    Ref<AnimatedFillScript> fill;
    Ref<AnimatedFillScript> fillArmor;
    Ref<EnemyFluidScript> fluid;
    Ref<SortingGroup> sortingGroup;
    Event<> onHit;
    Ref<EnemyPool> controller;
    std::optional<SortingLayer> ownLayer;
};

}  // namespace game
