#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"

namespace engine {
namespace {

bool Overlap(Vec2 a, Vec2 b, float reach) {
    const Vec2 between = a - b;
    return glm::dot(between, between) <= reach * reach;
}

}  // namespace

REGISTER(CircleCollider);

float CircleCollider::WorldRadius() const {
    const Vec2 scale = GetObject().WorldScale();
    return radius * std::max(scale.x, scale.y);
}

void CircleCollider::OnEnable() {
    Engine::Current().GetPhysics().colliders.push_back(this);
}

void CircleCollider::OnDisable() {
    std::erase(Engine::Current().GetPhysics().colliders, this);
    touching.clear();
}

void Physics::OverlapCircle(Vec2 center, float radius, unsigned layers, std::vector<Ref<CircleCollider>>& hits,
                            std::size_t limit) {
    hits.clear();
    for (CircleCollider* collider : Engine::Current().GetPhysics().colliders) {
        if (hits.size() == limit) return;
        if ((layers & LayerBit(collider->GetObject().Layer())) &&
            Overlap(center, collider->Center(), radius + collider->WorldRadius()))
            hits.emplace_back(collider);
    }
}

void Physics::OverlapPoint(Vec2 point, unsigned layers, std::vector<Ref<CircleCollider>>& hits, std::size_t limit) {
    OverlapCircle(point, 0, layers, hits);
    algo::StableSort(hits, {}, [&](const Ref<CircleCollider>& hit) { return glm::distance(point, hit->Center()); });
    if (hits.size() > limit) hits.resize(limit);
}

int Physics::LayerNamed(std::string_view name) {
    return Engine::Current().Settings().objectLayers.At(name);
}

void Physics::Step() {
    bodies.clear();
    for (CircleCollider* collider : colliders)
        bodies.push_back(
            {collider, collider->Center(), collider->WorldRadius(), LayerBit(collider->GetObject().Layer())});
    for (Layered& each : layered) each.isCurrent = false;
    for (const Body& body : bodies)
        if (!body.collider->triggerLayers.empty()) FindContacts(body);

    // Handlers run only now, because they may hide or destroy colliders.
    for (const Contact& contact : contacts) {
        for (std::size_t i = 0; contact.trigger && i < contact.trigger->GetObject().Components().size(); ++i) {
            if (!contact.other || !contact.trigger->IsActiveAndEnabled()) break;
            Component& listener = *contact.trigger->GetObject().Components()[i];
            Log::Guarded([&] {
                contact.entered ? listener.OnTriggerEnter(*contact.other) : listener.OnTriggerExit(*contact.other);
            });
        }
    }
    contacts.clear();
}

// Triggers mostly watch the same layers, so each set of layers is sifted from the bodies once a step.
const std::vector<std::size_t>& Physics::BodiesOn(unsigned layers) {
    auto found = algo::Find(layered, layers, &Layered::layers);
    if (found == layered.end()) found = layered.insert(layered.end(), {layers, {}, false});
    if (std::exchange(found->isCurrent, true)) return found->bodies;
    found->bodies.clear();
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].layer & layers) found->bodies.push_back(i);
    return found->bodies;
}

void Physics::FindContacts(const Body& trigger) {
    unsigned layers = 0;
    for (const int layer : trigger.collider->triggerLayers) layers |= LayerBit(layer);
    found.clear();
    for (const std::size_t index : BodiesOn(layers)) {
        const Body& body = bodies[index];
        if (&body != &trigger && Overlap(trigger.center, body.center, trigger.radius + body.radius))
            found.push_back(index);
    }

    // Mostly the same colliders overlap in the same order as the step before, which needs no change at all.
    std::vector<Ref<CircleCollider>>& touching = trigger.collider->touching;
    const auto unchanged = [&] {
        if (touching.size() != found.size()) return false;
        for (std::size_t i = 0; i < found.size(); ++i)
            if (touching[i].Get() != bodies[found[i]].collider) return false;
        return true;
    };
    if (unchanged()) return;

    // Marks in place of searches, so that a crowd in range costs in proportion to its size.
    const std::uint64_t mark = ++lastMark;
    overlapping.clear();
    for (const std::size_t index : found) {
        overlapping.emplace_back(bodies[index].collider);
        bodies[index].collider->overlapMark = mark;
    }
    for (CircleCollider* other : touching)
        if (other) other->touchMark = mark;
    for (const Ref<CircleCollider>& other : touching)
        if (other && other->overlapMark != mark) contacts.push_back({trigger.collider, other, false});
    for (CircleCollider* other : overlapping)
        if (other->touchMark != mark) contacts.push_back({trigger.collider, other, true});
    touching.swap(overlapping);
}

}  // namespace engine
