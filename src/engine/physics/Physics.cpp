#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"

namespace engine {
namespace {

bool Overlap(Vec2 a, Vec2 b, float reach) {
    const Vec2 between = a - b;
    return glm::dot(between, between) <= reach * reach;
}

bool Holds(const std::vector<Ref<CircleCollider>>& colliders, const CircleCollider* wanted) {
    return std::ranges::any_of(colliders, [&](const Ref<CircleCollider>& each) { return each.Get() == wanted; });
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
    std::ranges::stable_sort(hits, {},
                             [&](const Ref<CircleCollider>& hit) { return glm::distance(point, hit->Center()); });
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

void Physics::FindContacts(const Body& trigger) {
    unsigned layers = 0;
    for (const int layer : trigger.collider->triggerLayers) layers |= LayerBit(layer);
    overlapping.clear();
    for (const Body& body : bodies)
        if ((body.layer & layers) && &body != &trigger &&
            Overlap(trigger.center, body.center, trigger.radius + body.radius))
            overlapping.emplace_back(body.collider);

    std::vector<Ref<CircleCollider>>& touching = trigger.collider->touching;
    for (const Ref<CircleCollider>& other : touching)
        if (other && !Holds(overlapping, other)) contacts.push_back({trigger.collider, other, false});
    for (const Ref<CircleCollider>& other : overlapping)
        if (!Holds(touching, other)) contacts.push_back({trigger.collider, other, true});
    touching = overlapping;
}

}  // namespace engine
