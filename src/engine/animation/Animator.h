#pragma once

#include "engine/scene/Object.h"

namespace engine {

struct AnimationGraph;

// A state machine of clips, read from a file under content/animations or written in place. It can be empty.
struct AnimatorController {
    explicit operator bool() const { return graph != nullptr; }
    bool operator==(const AnimatorController&) const = default;

    std::shared_ptr<const AnimationGraph> graph;
};
void ReadContent(const ContentNode& node, AnimatorController& value);

// Plays a controller on its object's tree, after the frame's updates and tasks. Triggers stay set
// until a transition takes them, events that a frame jumps over still fire, and hiding the object
// returns it to the first state and the default parameters. Unknown parameters are ignored.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // For a caller that sets a parameter every frame: the index, or -1 for an unknown name, lasts as long as the
    // controller does.
    int ParameterIndex(std::string_view name) const;
    void SetFloatAt(int parameter, float value) {
        // Most such calls give the value that is already set, which changes nothing.
        if (parameter == -1) return;
        if (parameters) {
            float& set = parameters->values[parameter];
            // Stored all the same, as a zero may come with the other sign.
            if (set == value) {
                set = value;
                return;
            }
        }
        SetChangedFloatAt(parameter, value);
    }

    // Starts a state from its beginning. An unknown one is an error.
    void Play(std::string_view stateName);
    std::string_view CurrentState() const;
    // Time in the current state, in lengths of its clip. It stops counting soon after the clip ends
    // when nothing is left to do there.
    float NormalizedTime() const;

    const AnimatorController& Controller() const { return controller; }
    void SetController(const AnimatorController& value);
    // Looks the animated objects up again and starts over.
    void Rebind();

    void Check() const;
    static constexpr void Describe(auto& d) {
        Component::Describe(d);
        FIELDS(d, controller, speed, unscaledTime);
        OPERATION(d, "SetTrigger", &Animator::TriggerFromEvent);
        OPERATION(d, "Play", &Animator::PlayFromEvent);
    }

    float speed = 1;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What a parameter's setter needs of the playback, seen here so that one that changes nothing costs little.
    struct Parameters {
        std::vector<float> values;
    };
    struct Playback;

    void OnAnimate() override;
    void TriggerFromEvent(const std::string& name) { SetTrigger(name); }
    void PlayFromEvent(const std::string& name) { Play(name); }
    Playback* Bound() const { return playback || !controller ? playback.get() : Bind(); }
    Playback* Bind() const;
    void SetChangedFloatAt(int parameter, float value);
    // Runs part of a step, keeping whatever playback is replaced meanwhile until the step is over.
    void Step(void (*body)(Playback& running, float seconds), float seconds);
    // A quiet playback is passed by in the step; whatever can stir it calls this after.
    void KeepIdleWhileQuiet();

    AnimatorController controller;
    mutable std::unique_ptr<Playback> playback;
    // The playback's, or null without one.
    mutable Parameters* parameters = nullptr;
    std::vector<std::unique_ptr<Playback>> retired;
    int stepping = 0;
};

// A parameter named once and looked up again only when the animator's controller changes.
class AnimatorParameter {
public:
    explicit AnimatorParameter(std::string name) : name(std::move(name)) {}
    // The index in the animator's controller, or -1.
    int In(const Animator& animator) {
        const AnimationGraph* now = animator.Controller().graph.get();
        if (now != graph) {
            graph = now;
            index = animator.ParameterIndex(name);
        }
        return index;
    }

private:
    std::string name;
    const AnimationGraph* graph = nullptr;
    int index = -1;
};

}  // namespace engine
