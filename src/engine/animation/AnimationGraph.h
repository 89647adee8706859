#pragma once

#include "engine/animation/Easing.h"
#include "engine/render/Sprite.h"

namespace engine {

NAMED_ENUM(AnimatedProperty, position, x, y, offset, offsetX, offsetY, scale, scaleX, scaleY, rotation, size, width,
           height, active, alpha, color, sprite, fill, blocksTouches, interactable);

// A controller as read from content: parameters, states with their clips, and transitions. It names
// objects by path, so any number of animators can share it. Members refer to one another by index.
struct AnimationGraph {
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        bool isTrigger = false;
        float initial = 0;
    };
    struct Target {
        // Empty for the animator's own object.
        std::string path;
        bool isOptional = false;
        const ContentNode* place = nullptr;
    };
    struct Key {
        float time = 0;
        glm::vec4 value{0};
        Sprite sprite;
        Ease ease = Ease::Linear;
    };
    struct Track {
        // Where `time` falls among the keys: the first key later than it, or the number of keys. `next` is where an
        // earlier look found it, or 0: a clip's time only grows until it starts again, so the walk is short.
        std::size_t KeyAfter(float time, std::size_t next) const {
            if (next > 0 && time < keys[next - 1].time) next = 0;
            while (next < keys.size() && !(time < keys[next].time)) ++next;
            return next;
        }
        // The value between the key before `next` and the key at it.
        glm::vec4 Between(float time, std::size_t next) const {
            const Key& from = keys[next - 1];
            const Key& to = keys[next];
            // As InverseLerp gives it.
            const float along = from.time == to.time ? 0 : Clamp01((time - from.time) / (to.time - from.time));
            return glm::mix(from.value, to.value, EasedWithin(to.ease, along));
        }

        int target = 0;
        AnimatedProperty property{};
        std::vector<Key> keys;
    };
    struct Cue {
        float time = 0;
        // Into `bindings`.
        int binding = 0;
    };
    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        float speed = 1;
        int speedParameter = kNone;
        int next = kNone;
        std::vector<Track> tracks;
        std::vector<Cue> cues;
        // The transitions that can leave it, in order; the rest need not be looked at here.
        std::vector<int> leaving;
        // By parameter: whether one of those transitions reads it, so that a change can open a way out.
        std::vector<bool> watches;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool Holds(float actual) const {
            switch (test) {
                case Test::Equal: return actual == value;
                case Test::Less: return actual < value;
                case Test::Greater: return actual > value;
                default: return actual != value;
            }
        }

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };
    struct Transition {
        // Empty for any state.
        std::vector<int> from;
        int to = 0;
        std::vector<Condition> conditions;
        bool atEnd = false;
        bool takesTrigger = false;
    };

    static AnimationGraph Read(const ContentNode& node);
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Target> targets;
    std::vector<const ContentNode*> bindings;
    std::vector<State> states;
    std::vector<Transition> transitions;
};

}  // namespace engine
