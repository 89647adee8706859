#pragma once

#include "engine/scene/Object.h"

namespace engine {

constexpr unsigned kAllLayers = ~0u;
constexpr unsigned LayerBit(int layer) {
    return 1u << layer;
}

// A circle on its object's layer, scaled with the object. One that lists layers in `triggerLayers`
// is a trigger: each physics step, the components of its object hear of the colliders on those
// layers that began or ceased to overlap it. Hiding a collider counts as leaving; hiding the trigger
// makes it forget, with no exits.
class CircleCollider : public Component {
public:
    Vec2 Center() const { return GetObject().ToWorld(offset); }
    float WorldRadius() const;
    Rect Bounds() const { return Rect::Around(Center(), Vec2(2 * WorldRadius())); }

    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, radius, offset, triggerLayers);
    }

    float radius = 0.5f;
    Vec2 offset{0};
    std::vector<int> triggerLayers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    std::vector<Ref<CircleCollider>> touching;
    // The trigger step's last search that found this one overlapping, and that found it among those touched.
    std::uint64_t overlapMark = 0;
    std::uint64_t touchMark = 0;
};

// Circle queries, which see every position as it is at the call, and the trigger step.
class Physics {
public:
    // Both replace the contents of `hits`. Circles come in the order they were enabled; points give
    // the colliders that contain them, nearest centre first.
    static void OverlapCircle(Vec2 center, float radius, unsigned layers, std::vector<Ref<CircleCollider>>& hits,
                              std::size_t limit = SIZE_MAX);
    static void OverlapPoint(Vec2 point, unsigned layers, std::vector<Ref<CircleCollider>>& hits,
                             std::size_t limit = SIZE_MAX);
    // The number of a layer named in the engine's settings; throws for an unknown name.
    static int LayerNamed(std::string_view name);

    void Step();

private:
    friend class CircleCollider;

    struct Body {
        CircleCollider* collider;
        Vec2 center;
        float radius;
        unsigned layer;
    };
    struct Contact {
        Ref<CircleCollider> trigger;
        Ref<CircleCollider> other;
        bool entered;
    };

    // The bodies on any of these layers, in order; the same layers give the same bodies. Their centres and radii
    // are also laid out side by side, padded with centres that overlap nothing to a whole number of groups of four,
    // so that a trigger can test four at a time.
    static constexpr std::size_t kGroup = 4;
    struct Layered {
        unsigned layers;
        std::vector<std::size_t> bodies;
        bool isCurrent;
        std::vector<float> xs;
        std::vector<float> ys;
        std::vector<float> radii;
    };

    const Layered& BodiesOn(unsigned layers);
    void FindContacts(const Body& trigger);

    std::vector<CircleCollider*> colliders;
    std::vector<Body> bodies;
    std::vector<Layered> layered;
    std::vector<Ref<CircleCollider>> overlapping;
    std::vector<std::size_t> found;
    std::vector<Contact> contacts;
    std::uint64_t lastMark = 0;
};

}  // namespace engine
