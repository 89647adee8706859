/*
 * Keeps a list of enabled circles, answers overlap queries from it, and tells triggers what
 * entered or left them. Queries read positions live, whereas a step first copies every circle into
 * a snapshot, then compares each trigger's hits with those it remembers from its last search. The
 * differences are queued, and listeners are called once the searching is over. Results follow the
 * order of enabling throughout, except that point queries sort by distance.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"

#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Compares squares, which avoids a root. Circles that just touch count: centres (3, 4) apart with
// a reach of 5 give 25 <= 25.
bool Overlap(Vec2 a, Vec2 b, float reach) {
    const Vec2 between = a - b;
    return glm::dot(between, between) <= reach * reach;
}

}  // namespace

REGISTER(CircleCollider);

// A circle stays a circle under uneven scale by following the larger axis: radius 0.5 at scale (2,
// 3) gives 1.5.
float CircleCollider::WorldRadius() const {
    const Vec2 scale = GetObject().WorldScale();
    return radius * std::max(scale.x, scale.y);
}

void CircleCollider::OnEnable() {
    Engine::Current().GetPhysics().colliders.push_back(this);
}

// The list holds plain pointers, so a disabled collider must leave it. With `touching` emptied, a
// trigger enabled again reports everything inside it as newly entered.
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
    // The limit is not passed on, since the first ones enabled need not be the nearest; it is
    // applied after sorting.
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
    // The entries outlive the step to reuse their storage, but their indices refer to the old
    // `bodies`, so each must be refilled before use.
    for (Layered& each : layered) each.isCurrent = false;
    for (const Body& body : bodies)
        if (!body.collider->triggerLayers.empty()) FindContacts(body);

    // Handlers run only now, because they may hide or destroy colliders.
    for (const Contact& contact : contacts) {
        // The trigger and the component count are checked again on every pass, because the handler
        // just called may have changed either.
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
const Physics::Layered& Physics::BodiesOn(unsigned layers) {
    auto found = algo::Find(layered, layers, &Layered::layers);
    if (found == layered.end()) found = layered.insert(layered.end(), {layers, {}, false, {}, {}, {}});
    Layered& on = *found;
    if (std::exchange(on.isCurrent, true)) return on;
    on.bodies.clear();
    on.xs.clear();
    on.ys.clear();
    on.radii.clear();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!(bodies[i].layer & layers)) continue;
        on.bodies.push_back(i);
        on.xs.push_back(bodies[i].center.x);
        on.ys.push_back(bodies[i].center.y);
        on.radii.push_back(bodies[i].radius);
    }
    // A centre that is not a number is nowhere.
    while (on.xs.size() % kGroup != 0) {
        // Comparisons with NaN are false, so padding never yields a hit, which matters because
        // `on.bodies` is not padded: 6 bodies have 8 centres but only 6 indices.
        on.xs.push_back(std::numeric_limits<float>::quiet_NaN());
        on.ys.push_back(0);
        on.radii.push_back(0);
    }
    return on;
}

void Physics::FindContacts(const Body& trigger) {
    unsigned layers = 0;
    for (const int layer : trigger.collider->triggerLayers) layers |= LayerBit(layer);
    const Layered& on = BodiesOn(layers);
    found.clear();
#if defined(__SSE2__)
    // The same operations in the same order as Overlap, four bodies at a time, which gives the very same answers.
    const __m128 x = _mm_set1_ps(trigger.center.x);
    const __m128 y = _mm_set1_ps(trigger.center.y);
    const __m128 radius = _mm_set1_ps(trigger.radius);
    for (std::size_t i = 0; i < on.bodies.size(); i += kGroup) {
        const __m128 dx = _mm_sub_ps(x, _mm_loadu_ps(&on.xs[i]));
        const __m128 dy = _mm_sub_ps(y, _mm_loadu_ps(&on.ys[i]));
        const __m128 reach = _mm_add_ps(radius, _mm_loadu_ps(&on.radii[i]));
        const __m128 squared = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        // One bit per body that overlaps, taken lowest first to keep the order of `bodies`: 0b1010
        // gives the second of the group, then the fourth.
        for (auto hits = static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(squared, _mm_mul_ps(reach, reach))));
             hits != 0; hits &= hits - 1) {
            const std::size_t index = on.bodies[i + static_cast<std::size_t>(std::countr_zero(hits))];
            // A trigger may watch its own layer and would otherwise find itself.
            if (&bodies[index] != &trigger) found.push_back(index);
        }
    }
#else
    for (const std::size_t index : on.bodies) {
        const Body& body = bodies[index];
        if (&body != &trigger && Overlap(trigger.center, body.center, trigger.radius + body.radius))
            found.push_back(index);
    }
#endif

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
    // With A and B touched before and B and C found now, A lacks the overlap mark and exits, C
    // lacks the touch mark and enters, and B has both. A hidden collider is not among the bodies,
    // so it exits here too.
    for (const Ref<CircleCollider>& other : touching)
        if (other && other->overlapMark != mark) contacts.push_back({trigger.collider, other, false});
    for (CircleCollider* other : overlapping)
        if (other->touchMark != mark) contacts.push_back({trigger.collider, other, true});
    touching.swap(overlapping);
}

}  // namespace engine
