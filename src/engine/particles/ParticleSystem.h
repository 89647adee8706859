#pragma once

#include "engine/render/Graphic.h"

namespace engine {

NAMED_ENUM(SimulationSpace, Local, World, Custom);

// A value drawn evenly between two ends. Content writes one number or `[min, max]`.
struct Spread {
    float min = 0;
    float max = 0;
};
void ReadContent(const ContentNode& node, Spread& value);

struct Particle {
    // In the system's simulation space.
    Vec2 position{0};
    Vec2 velocity{0};
    // At 0 or below the particle dies.
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    // The first of its system's logged steps that this particle has still to take; `remainingLifetime` and the
    // motion are as they were before it.
    std::size_t unmovedFrom = 0;
};

// Emits, moves and draws small sprites. Sizes and speeds are world units, on a canvas too, and no
// object's scale changes them. Play, Stop and Clear include the systems below this one.
class ParticleSystem : public Graphic {
public:
    // Emits the burst at once, from where the object is now, then `rate` a second for `duration`.
    void Play();
    // Live particles finish their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    // Emitting, or with particles alive.
    bool IsPlaying() {
        if (emitting) return true;
        Reap();
        return !particles.empty();
    }
    std::span<Particle> Particles() {
        CatchUp();
        return particles;
    }
    void SetStartColor(Color value) { startColor = value; }

    void Draw(Painter& painter) override;

    static constexpr void Describe(auto& d) {
        Graphic::Describe(d);
        FIELDS(d, sprite, playOnEnable, loop, duration, burst, rate, maxParticles, space, customSpace);
        FIELDS(d, radius, radiusThickness, box, direction, arc, lifetime, speed, size, rotation, spin, startColor,
               colorChoices);
        FIELDS(d, gravity, drag, sizeOverLife, colorOverLife, faceVelocity);
        OPERATIONS(d, Play, Stop, Clear, Emit, SetStartColor);
    }

    Sprite sprite;
    bool playOnEnable = false;
    bool loop = false;
    float duration = 0;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;
    SimulationSpace space = SimulationSpace::World;
    Ref<Object> customSpace;

    // Particles start within `radius` of a point in a box of this size, heading within half of `arc`
    // degrees of `direction`.
    float radius = 0;
    // The share of the radius, from the rim inwards, that particles start in.
    float radiusThickness = 1;
    Vec2 box{0};
    float direction = 90;
    float arc = 360;
    Spread lifetime{0.5f, 0.5f};
    Spread speed{4, 4};
    Spread size{0.5f, 0.5f};
    Spread rotation;
    Spread spin;
    Color startColor;
    // When given, each particle takes one of these, times `startColor`.
    std::vector<Color> colorChoices;

    float gravity = 0;
    // How fast speed is lost, per second.
    float drag = 0;
    // Over 0..1 of a particle's life. Without keys the size stays and the particle fades at the end.
    Curve sizeOverLife;
    Gradient colorOverLife;
    bool faceVelocity = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A run of equal frames. Only what is drawn or handed out needs the particles' ages and motion, so particles
    // take their steps when looked at, in the same order and with the same numbers, and most of them die unmoved
    // in a battle that nobody watches. Deaths are settled only where they show: in what is drawn or handed out,
    // in the room left under `maxParticles` and in whether the system still plays.
    struct Steps {
        float seconds;
        float keptSpeed;
        float fall;
        float drag;
        float gravity;
        // The first step of the run, counted from the start of the log, and the seconds logged before it.
        std::size_t first;
        double secondsBefore;
        std::size_t count;
    };

    // What a particle was born with, kept until something needs to know where it is: most die first.
    struct Birth {
        Affine emitter;
        Vec2 inBox;
        // Inside the unit circle.
        Vec2 polar;
        float radius;
        float radiusThickness;
        float heading;
        float speed;
    };

    void OnAnimate() override;
    void PlayAlone();
    static void Place(Particle& particle, const Birth& birth);
    Affine SpaceToWorld() const;
    void LogStep(float seconds);
    // One that starts a run, or that has to move the particles first.
    void LogUnlikeStep(float seconds);
    // Drops the particles that have died, without moving the others.
    void Reap();
    // Places the particles not yet placed and moves them all through the steps they have still to take, and
    // forgets the steps.
    void CatchUp();
    void ForgetSteps();
    // For a full log: forgets the steps that no particle has still to take, or moves the particles.
    void MakeRoomInLog();
    // The index of the run that holds the step.
    std::size_t RunOf(std::size_t step) const;
    double SecondsLoggedBefore(std::size_t step) const;
    // Whether the particle's steps still to take end its life, decided as taking them would.
    bool HasDied(const Particle& particle) const;

    std::vector<Particle> particles;
    // Those of the last particles, in order, that have not been placed yet.
    std::vector<Birth> births;
    std::vector<Steps> unmoved;
    std::size_t unmovedSteps = 0;
    double loggedSeconds = 0;
    // When, in logged seconds, the last particle is about due to die.
    double lastDeath = 0;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace engine
