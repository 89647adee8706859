/*
 * Emits, ages and draws particles, but moves them lazily. OnAnimate only logs each step, and
 * CatchUp replays the log when Draw needs positions or when too little of a full log can be
 * dropped. A particle's `unmovedFrom` is the first logged step it has yet to take. `births` runs
 * parallel to the tail of `particles` and holds what Place needs for those not yet placed, so the
 * two must be trimmed together. HasDied tells deaths from the log alone, which lets Reap free room
 * without moving anything.
 */
#include "engine/particles/ParticleSystem.h"

#include <cstring>

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Without a gradient, a particle fades over this last share of its life.
constexpr float kFadeShare = 0.3f;
// Steps kept back at most, about ten seconds' worth, and runs of them, before the particles are moved anyway.
constexpr std::size_t kMostUnmoved = 600;
constexpr std::size_t kMostRuns = 120;
// A float subtraction is off by at most this share of its result.
constexpr double kRounding = 1.2e-7;

// Without std::bit_cast, which the browser's library lacks.
bool SameBits(float a, float b) {
    // Comparing bits tells 0 from -0 and lets a NaN match itself, so steps joined in one run
    // replay identically.
    std::uint32_t bitsOfA = 0;
    std::uint32_t bitsOfB = 0;
    std::memcpy(&bitsOfA, &a, sizeof a);
    std::memcpy(&bitsOfB, &b, sizeof b);
    return bitsOfA == bitsOfB;
}

void ForEachSystem(const Object& object, auto&& act) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) act(*system);
    for (const Object* child : object.Children()) ForEachSystem(*child, act);
}

}  // namespace

REGISTER(ParticleSystem);

void ReadContent(const ContentNode& node, Spread& value) {
    const auto ends = node.As<Vec2>();
    value = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.PlayAlone(); });
}

// Living particles play out their lives; only emission ends.
void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) {
        system.particles.clear();
        system.births.clear();
        system.ForgetSteps();
    });
}

// Restarts this system without its children, which is also how a loop begins again. Living
// particles and the fraction in `owed` carry over. With neither a loop nor a duration, only the
// burst comes out.
void ParticleSystem::PlayAlone() {
    if (!IsActiveAndEnabled()) return;
    emitting = loop || duration > 0;
    elapsed = 0;
    WakeToAnimate();
    Emit(burst);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
    births.clear();
    ForgetSteps();
}

// Custom space without a frame falls back to the object's own. Scale is left at 1, so the frame
// only moves and turns particles.
Affine ParticleSystem::SpaceToWorld() const {
    if (space == SimulationSpace::World) return {};
    const Object& frame = space == SimulationSpace::Custom && customSpace ? *customSpace : GetObject();
    return Affine::From(frame.Position(), frame.Rotation(), Vec2(1));
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    // Particles that died in logged steps still take up places, so they are cleared out first, but
    // only when room is short.
    if (count > maxParticles - static_cast<int>(particles.size())) Reap();
    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    if (count <= 0) return;
    WakeToAnimate();
    RandomSource& random = Engine::Current().GetCosmeticRandom();
    const auto draw = [&](Spread spread) { return random.Range(spread.min, spread.max); };
    // Taken now because placement waits until CatchUp, by when the object may have moved.
    const Affine emitter =
        SpaceToWorld().Inverse() * Affine::From(GetObject().Position(), GetObject().Rotation(), Vec2(1));

    // Random values are drawn here and not in Place, so their order does not depend on when the
    // system is drawn.
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles.emplace_back();
        Birth& birth = births.emplace_back();
        birth.emitter = emitter;
        birth.inBox = {draw({-box.x, box.x}) / 2, draw({-box.y, box.y}) / 2};
        birth.polar = random.InsideUnitCircleAsPolar();
        birth.radius = radius;
        birth.radiusThickness = radiusThickness;
        // `arc` is the full width: 60 gives headings up to 30 degrees either side of `direction`.
        birth.heading = direction + draw({-arc, arc}) / 2;
        birth.speed = draw(speed);
        particle.remainingLifetime = particle.startLifetime = draw(lifetime);
        particle.size = draw(size);
        particle.rotation = draw(rotation);
        particle.spin = draw(spin);
        particle.color = startColor;
        // Steps logged before the birth are not this particle's to take.
        particle.unmovedFrom = unmovedSteps;
        if (!colorChoices.empty())
            particle.color = startColor * colorChoices[random.Range(0, static_cast<int>(colorChoices.size()))];
        // Death times are counted in seconds since the start of the log.
        lastDeath = std::max(lastDeath, loggedSeconds + particle.remainingLifetime);
    }
}

inline void ParticleSystem::LogStep(float seconds) {
    // Most steps lengthen the last run.
    if (!unmoved.empty() && unmovedSteps != kMostUnmoved && unmoved.size() != kMostRuns) {
        Steps& last = unmoved.back();
        if (SameBits(last.seconds, seconds) && SameBits(last.drag, drag) && SameBits(last.gravity, gravity)) {
            ++last.count;
            ++unmovedSteps;
            loggedSeconds += seconds;
            return;
        }
    }
    LogUnlikeStep(seconds);
}

void ParticleSystem::LogUnlikeStep(float seconds) {
    // Room is made first, because that changes the step count and the clock stored in the new run.
    if (unmovedSteps == kMostUnmoved || unmoved.size() == kMostRuns) MakeRoomInLog();
    unmoved.push_back(
        {seconds, std::exp(-drag * seconds), gravity * seconds, drag, gravity, unmovedSteps, loggedSeconds, 1});
    ++unmovedSteps;
    loggedSeconds += seconds;
}

void ParticleSystem::OnAnimate() {
    // With nothing alive and nothing to emit, the system rests until PlayAlone or Emit wakes it.
    if (!emitting && particles.empty()) {
        ForgetSteps();
        return RestFromAnimating();
    }
    const float seconds = Time::Delta();
    if (!particles.empty()) {
        // Logged before the emission below, so particles born there do not take this step.
        LogStep(seconds);
        // A system that no longer emits leaves the step once its last particle has died.
        if (!emitting && loggedSeconds >= lastDeath) Reap();
        if (particles.empty()) ForgetSteps();
    }
    if (!emitting) return;

    owed += rate * seconds;
    // Whole particles go out and the fraction stays: 0.8 a step emits none, then one at 1.6,
    // keeping 0.6. The whole part is taken off even when Emit finds no room, so no backlog builds
    // up.
    if (owed >= 1 || owed <= -1) {
        Emit(TruncateToInt(owed));
        owed -= std::trunc(owed);
    }
    elapsed += seconds;
    // Without a duration, a looping system emits on and never repeats its burst.
    if (duration <= 0 || elapsed < duration) return;
    if (loop)
        PlayAlone();
    else
        emitting = false;
}

// Call this only when no particle has logged steps left to take, as they would be lost. The clock
// restarts at zero, so each remaining lifetime is then a time of death.
void ParticleSystem::ForgetSteps() {
    unmoved.clear();
    unmovedSteps = 0;
    loggedSeconds = 0;
    lastDeath = 0;
    for (const Particle& particle : particles) lastDeath = std::max<double>(lastDeath, particle.remainingLifetime);
}

std::size_t ParticleSystem::RunOf(std::size_t step) const {
    // Finds the first run that starts after `step` and goes back one. With runs starting at 0, 5
    // and 9, step 7 lies in run 1. `step` must be below `unmovedSteps`.
    return static_cast<std::size_t>(algo::UpperBound(unmoved, step, {}, &Steps::first) - unmoved.begin()) - 1;
}

double ParticleSystem::SecondsLoggedBefore(std::size_t step) const {
    if (step >= unmovedSteps) return loggedSeconds;
    const Steps& run = unmoved[RunOf(step)];
    // A run from step 5 with 1 second before it and steps of 0.5 gives 2 seconds before step 7.
    return run.secondsBefore + static_cast<double>(step - run.first) * run.seconds;
}

bool ParticleSystem::HasDied(const Particle& particle) const {
    const std::size_t from = particle.unmovedFrom;
    if (from >= unmovedSteps) return false;
    // Lifetime only falls, step by step in floats, which strays from the sum by at most a rounding per step.
    const double passed = loggedSeconds - SecondsLoggedBefore(from);
    const double left = particle.remainingLifetime - passed;
    // Outside this margin the sum decides; within it, the lifetime is replayed below. For 100
    // steps, a lifetime of 2 and 2 seconds passed, the margin is about 4.9e-5.
    const double slack =
        1e-6 + static_cast<double>(unmovedSteps - from) * kRounding * (std::abs(particle.remainingLifetime) + passed);
    if (left > slack) return false;
    if (left < -slack) return true;
    // The same float subtractions as in CatchUp, so a close call ends as it would step by step.
    float remaining = particle.remainingLifetime;
    for (std::size_t run = RunOf(from); run < unmoved.size(); ++run) {
        const Steps& steps = unmoved[run];
        for (std::size_t i = std::max(from, steps.first); i < steps.first + steps.count; ++i) {
            remaining -= steps.seconds;
            if (remaining <= 0) return true;
        }
    }
    return false;
}

void ParticleSystem::Place(Particle& particle, const Birth& birth) {
    const Vec2 inCircle = Rotated({birth.polar.x, 0}, birth.polar.y);
    // `radiusThickness` blends from the rim to the drawn point: 0 puts particles on the rim, 1
    // fills the disc. A point at 0.5 with thickness 0.5 and radius 2 lands 1.5 from the box point.
    particle.position =
        birth.emitter.Point(birth.inBox + Lerp(Normalized(inCircle), inCircle, birth.radiusThickness) * birth.radius);
    particle.velocity = birth.emitter.Vector(Rotated({birth.speed, 0}, birth.heading));
}

void ParticleSystem::Reap() {
    if (unmovedSteps == 0) return;
    // With 10 particles and 3 births, particles 7 to 9 are the unplaced ones.
    const std::size_t firstUnplaced = particles.size() - births.size();
    std::size_t kept = 0;
    std::size_t keptBirths = 0;
    double last = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (HasDied(particles[i])) continue;
        // Worked out afresh from the survivors, so a dead particle no longer holds the latest
        // death back.
        last = std::max(last, SecondsLoggedBefore(particles[i].unmovedFrom) + particles[i].remainingLifetime);
        if (i >= firstUnplaced) births[keptBirths++] = births[i - firstUnplaced];
        particles[kept++] = particles[i];
    }
    particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(kept), particles.end());
    births.erase(births.begin() + static_cast<std::ptrdiff_t>(keptBirths), births.end());
    lastDeath = last;
}

void ParticleSystem::MakeRoomInLog() {
    Reap();
    if (particles.empty()) return ForgetSteps();
    // The oldest step a survivor still has to take. Trimming must leave at most 300 steps and 60
    // runs, so the log does not fill up again at once.
    std::size_t needed = unmovedSteps;
    for (const Particle& particle : particles) needed = std::min(needed, particle.unmovedFrom);
    const std::size_t run = needed < unmovedSteps ? RunOf(needed) : unmoved.size();
    // Unless most of the log goes, the particles are moved, which empties it.
    if (unmovedSteps - needed > kMostUnmoved / 2 || unmoved.size() - run > kMostRuns / 2) return CatchUp();
    // The steps before the first that a particle still has to take go; the rest count from the start of the log.
    const double dropped = SecondsLoggedBefore(needed);
    // The cut may fall inside a run: one of 10 steps from step 5, cut at 8, keeps 7.
    if (run < unmoved.size()) {
        const std::size_t passed = needed - unmoved[run].first;
        unmoved[run].count -= passed;
        unmoved[run].first = needed;
        unmoved[run].secondsBefore = dropped;
    }
    unmoved.erase(unmoved.begin(), unmoved.begin() + static_cast<std::ptrdiff_t>(run));
    for (Steps& steps : unmoved) {
        steps.first -= needed;
        steps.secondsBefore -= dropped;
    }
    // Step numbers shift by `needed` and times by `dropped`, so the differences HasDied relies on
    // stay the same.
    for (Particle& particle : particles) particle.unmovedFrom -= needed;
    unmovedSteps -= needed;
    loggedSeconds -= dropped;
    lastDeath -= dropped;
}

void ParticleSystem::CatchUp() {
    if (unmovedSteps == 0 && births.empty()) return;
    const std::size_t firstUnplaced = particles.size() - births.size();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < particles.size(); ++index) {
        Particle& particle = particles[index];
        // Asked before the particle changes, since the answer depends on its lifetime and first
        // step as they were at the last replay.
        if (HasDied(particle)) continue;
        if (index >= firstUnplaced) Place(particle, births[index - firstUnplaced]);
        const std::size_t from = particle.unmovedFrom;
        for (std::size_t run = from < unmovedSteps ? RunOf(from) : unmoved.size(); run < unmoved.size(); ++run) {
            const Steps& steps = unmoved[run];
            for (std::size_t i = std::max(from, steps.first); i < steps.first + steps.count; ++i) {
                particle.remainingLifetime -= steps.seconds;
                // Speed changes before position. Rising at 10 with no drag and a fall of 1, a step
                // of 0.1 seconds leaves speed 9 and climbs 0.9.
                particle.velocity = particle.velocity * steps.keptSpeed - Vec2(0, steps.fall);
                particle.position += particle.velocity * steps.seconds;
                particle.rotation += particle.spin * steps.seconds;
            }
        }
        // The log is emptied below, so the next step logged will be number 0.
        particle.unmovedFrom = 0;
        if (kept != index) particles[kept] = particle;
        ++kept;
    }
    particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(kept), particles.end());
    births.clear();
    ForgetSteps();
}

void ParticleSystem::Draw(Painter& painter) {
    CatchUp();
    if (particles.empty()) return;
    const Affine toWorld = SpaceToWorld();
    // The longer side becomes 1, so a 64 by 32 sprite gives (1, 0.5) and `size` sets the longer
    // side.
    const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
    for (const Particle& particle : particles) {
        // Runs from 0 at birth to 1 at death: 1 second left of 4 gives 0.75.
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const float growth = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(age);
        // Opaque until age 0.7, then falling evenly: age 0.85 gives 0.15 / 0.3 = 0.5.
        const Color fade = colorOverLife.keys.empty() ? Color().WithAlpha(Clamp01((1 - age) / kFadeShare))
                                                      : colorOverLife.Evaluate(age);
        // The velocity is in simulation space; `toWorld` adds the turn of the frame.
        const float turn = particle.rotation + (faceVelocity ? AngleOf(particle.velocity) : 0);
        painter.SetTransform(toWorld * Affine::From(particle.position, turn, Vec2(1)));
        painter.DrawSprite(sprite, Rect::Around(Vec2(0), shape * (particle.size * growth)),
                           particle.color * fade * color);
    }
}

}  // namespace engine
