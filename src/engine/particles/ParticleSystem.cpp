#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Without a gradient, a particle fades over this last share of its life.
constexpr float kFadeShare = 0.3f;
// Steps of motion kept back at most, about two seconds' worth.
constexpr std::size_t kMostUnmoved = 120;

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

void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), [](ParticleSystem& system) {
        system.particles.clear();
        system.unmoved.clear();
    });
}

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
    unmoved.clear();
}

Affine ParticleSystem::SpaceToWorld() const {
    if (space == SimulationSpace::World) return {};
    const Object& frame = space == SimulationSpace::Custom && customSpace ? *customSpace : GetObject();
    return Affine::From(frame.Position(), frame.Rotation(), Vec2(1));
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    RandomSource& random = Engine::Current().GetCosmeticRandom();
    const auto draw = [&](Spread spread) { return random.Range(spread.min, spread.max); };
    const Affine emitter =
        SpaceToWorld().Inverse() * Affine::From(GetObject().Position(), GetObject().Rotation(), Vec2(1));

    count = std::min(count, maxParticles - static_cast<int>(particles.size()));
    if (count > 0) WakeToAnimate();
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles.emplace_back();
        const Vec2 inBox{draw({-box.x, box.x}) / 2, draw({-box.y, box.y}) / 2};
        const Vec2 inCircle = random.InsideUnitCircle();
        particle.position = emitter.Point(inBox + Lerp(Normalized(inCircle), inCircle, radiusThickness) * radius);
        const float heading = direction + draw({-arc, arc}) / 2;
        particle.velocity = emitter.Vector(Rotated({draw(speed), 0}, heading));
        particle.remainingLifetime = particle.startLifetime = draw(lifetime);
        particle.size = draw(size);
        particle.rotation = draw(rotation);
        particle.spin = draw(spin);
        particle.color = startColor;
        particle.unmovedFrom = unmoved.size();
        if (!colorChoices.empty())
            particle.color = startColor * colorChoices[random.Range(0, static_cast<int>(colorChoices.size()))];
    }
}

void ParticleSystem::OnAnimate() {
    if (!IsPlaying()) return RestFromAnimating();
    const float seconds = Time::Delta();
    for (Particle& particle : particles) particle.remainingLifetime -= seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (particles.empty()) {
        unmoved.clear();
    } else {
        if (unmoved.size() == kMostUnmoved) CatchUp();
        if (unmoved.capacity() < kMostUnmoved) unmoved.reserve(kMostUnmoved);
        unmoved.push_back({seconds, std::exp(-drag * seconds), gravity * seconds});
    }
    if (!emitting) return;

    owed += rate * seconds;
    Emit(TruncateToInt(owed));
    owed -= std::trunc(owed);
    elapsed += seconds;
    if (duration <= 0 || elapsed < duration) return;
    if (loop)
        PlayAlone();
    else
        emitting = false;
}

void ParticleSystem::CatchUp() {
    if (unmoved.empty()) return;
    for (Particle& particle : particles) {
        for (std::size_t i = particle.unmovedFrom; i < unmoved.size(); ++i) {
            const auto [seconds, keptSpeed, fall] = unmoved[i];
            particle.velocity = particle.velocity * keptSpeed - Vec2(0, fall);
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
        }
        particle.unmovedFrom = 0;
    }
    unmoved.clear();
}

void ParticleSystem::Draw(Painter& painter) {
    CatchUp();
    if (particles.empty()) return;
    const Affine toWorld = SpaceToWorld();
    const Vec2 shape = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
    for (const Particle& particle : particles) {
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const float growth = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(age);
        const Color fade = colorOverLife.keys.empty() ? Color().WithAlpha(Clamp01((1 - age) / kFadeShare))
                                                      : colorOverLife.Evaluate(age);
        const float turn = particle.rotation + (faceVelocity ? AngleOf(particle.velocity) : 0);
        painter.SetTransform(toWorld * Affine::From(particle.position, turn, Vec2(1)));
        painter.DrawSprite(sprite, Rect::Around(Vec2(0), shape * (particle.size * growth)),
                           particle.color * fade * color);
    }
}

}  // namespace engine
