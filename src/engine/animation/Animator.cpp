#include "engine/animation/Animator.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/content/Wiring.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Graph = AnimationGraph;

// An animated object, with the components that its properties live in.
struct Puppet {
    explicit Puppet(const Ref<Object>& object) : object(object) {
        if (!object) return;
        group = object->GetComponent<CanvasGroup>();
        graphic = object->GetComponent<Graphic>();
        image = graphic.As<Image>();
        renderer = graphic.As<SpriteRenderer>();
    }

    bool Has(AnimatedProperty property) const {
        using enum AnimatedProperty;
        switch (property) {
            case alpha: return group || graphic;
            case color: return graphic;
            case sprite:
            case fill: return image || renderer;
            case blocksTouches:
            case interactable: return group;
            default: return true;
        }
    }

    // Offsets ride on top of wherever code or a layout puts the object.
    void Shift(Vec2 value) {
        const Vec2 now = object->AnchoredPosition();
        if (now != shiftedTo) rest = now;
        shift = value;
        shiftedTo = rest + shift;
        object->SetAnchoredPosition(shiftedTo);
    }

    void Set(AnimatedProperty property, const glm::vec4& value, Sprite picture) {
        using enum AnimatedProperty;
        const float number = value.x;
        switch (property) {
            case position: return object->SetAnchoredPosition(value);
            case x: return object->SetAnchoredPosition({number, object->AnchoredPosition().y});
            case y: return object->SetAnchoredPosition({object->AnchoredPosition().x, number});
            case offset: return Shift(value);
            case offsetX: return Shift({number, shift.y});
            case offsetY: return Shift({shift.x, number});
            case scale: return object->SetLocalScale(Vec2(value));
            case scaleX: return object->SetLocalScale({number, object->LocalScale().y});
            case scaleY: return object->SetLocalScale({object->LocalScale().x, number});
            case rotation: return object->SetLocalRotation(number);
            case size: return object->SetSizeDelta(value);
            case width: return object->SetSizeDelta({number, object->SizeDelta().y});
            case height: return object->SetSizeDelta({object->SizeDelta().x, number});
            case active: return object->SetActive(number != 0);
            case alpha: return group ? group->SetAlpha(number) : graphic->SetAlpha(number);
            case color: return graphic->SetColor({value.r, value.g, value.b, value.a});
            case sprite: (image ? image->sprite : renderer->sprite) = picture; return;
            case fill: return image ? image->SetFillAmount(number) : renderer->SetFill(number);
            case blocksTouches: group->blocksTouches = number != 0; return;
            case interactable: group->interactable = number != 0; return;
        }
    }

    Ref<Object> object;
    Ref<CanvasGroup> group;
    Ref<Graphic> graphic;
    Ref<Image> image;
    Ref<SpriteRenderer> renderer;
    Vec2 rest{0};
    Vec2 shift{0};
    Vec2 shiftedTo{0};
};

}  // namespace

// A controller bound to one tree, and how far it has got. Tracks and events can hide the animator or
// give it another controller in mid-step; `epoch` changes then, and the step gives up. A state's ways out
// are looked at again only when something they depend on has changed: the state, a parameter that one of
// them reads, or the clip reaching its end.
struct Animator::Playback : Animator::Parameters {
    Playback(std::shared_ptr<const Graph> controller, Object& root) : graph(std::move(controller)) {
        for (const Graph::Target& target : graph->targets) {
            puppets.emplace_back(target.path.empty() ? Ref<Object>(&root) : root.Find(target.path));
            if (!puppets.back().object && !target.isOptional)
                target.place->Fail(fmt::format("{} has no \"{}\" to animate", root.Path(), target.path));
        }
        for (const Graph::State& each : graph->states) {
            for (const Graph::Track& track : each.tracks) {
                const Puppet& puppet = puppets[track.target];
                if (puppet.object && !puppet.Has(track.property))
                    graph->targets[track.target].place->Fail(fmt::format(
                        "{} has no component with \"{}\"", puppet.object->Path(), EnumName(track.property)));
            }
        }
        for (const ContentNode* binding : graph->bindings) bindings.push_back(ResolveBinding(*binding, root, {}));
        std::size_t mostTracks = 0;
        for (const Graph::State& each : graph->states) mostTracks = std::max(mostTracks, each.tracks.size());
        cursors.resize(mostTracks);
        Reset();
    }

    void Reset() {
        values.clear();
        for (const Graph::Parameter& parameter : graph->parameters) values.push_back(parameter.initial);
        Enter(0);
    }

    void Enter(int index) {
        state = index;
        std::fill_n(cursors.begin(), Current().tracks.size(), 0);
        time = 0;
        nextCue = 0;
        lapped = false;
        settled = false;
        quiet = false;
        unseen = true;
        sawEnd = false;
        ++epoch;
    }

    void Change(int parameter, float value) {
        if (std::exchange(values[parameter], value) == value || !Current().watches[parameter]) return;
        unseen = true;
        quiet = false;
    }

    const Graph::State& Current() const { return graph->states[state]; }
    bool AtEnd() const { return lapped || time >= Current().length; }

    bool Applies(const Graph::Transition& transition) const {
        return (!transition.atEnd || AtEnd()) &&
               algo::AllOf(transition.conditions, [&](const auto& each) { return each.Holds(values[each.parameter]); });
    }

    // True when one was taken.
    bool TakeWayOut() {
        for (const int index : Current().leaving) {
            const Graph::Transition& transition = graph->transitions[index];
            if (!Applies(transition)) continue;
            for (const Graph::Condition& condition : transition.conditions)
                if (graph->parameters[condition.parameter].isTrigger) values[condition.parameter] = 0;
            Enter(transition.to);
            return true;
        }
        return false;
    }

    void TakeTransition() {
        if (quiet) return;
        // Otherwise the ways out are as closed as they were at the last look.
        const bool atEnd = AtEnd();
        const bool changed = std::exchange(unseen, false) || atEnd != sawEnd;
        sawEnd = atEnd;
        if (changed && TakeWayOut()) return;
        if (!settled) return;
        if (Current().next != Graph::kNone) return Enter(Current().next);
        // At the end of a clip only the parameters can open a way out.
        quiet = true;
    }

    // False when the step has to give up. While a state runs its tracks are written every step, also
    // those that hold still: code may have written over them since.
    bool Pose() {
        const int began = epoch;
        const std::vector<Graph::Track>& tracks = Current().tracks;
        for (std::size_t index = 0; index < tracks.size(); ++index) {
            const Graph::Track& track = tracks[index];
            Puppet& puppet = puppets[track.target];
            if (!puppet.object) continue;
            const std::size_t next = cursors[index] = track.KeyAfter(time, cursors[index]);
            // Before the first key and after the last the track holds still.
            const Graph::Key& held = track.keys[next == 0 ? 0 : next - 1];
            if (next == 0 || next == track.keys.size())
                puppet.Set(track.property, held.value, held.sprite);
            else
                puppet.Set(track.property, track.Between(time, next), held.sprite);
            if (epoch != began) return false;
        }
        return true;
    }

    bool FireCues() {
        const int began = epoch;
        const std::vector<Graph::Cue>& cues = Current().cues;
        while (epoch == began && nextCue < cues.size() && cues[nextCue].time <= time)
            bindings[cues[nextCue++].binding].Call(nullptr);
        return epoch == began;
    }

    float Speed(const Graph::State& clip) const {
        return clip.speedParameter == Graph::kNone ? clip.speed : values[clip.speedParameter];
    }

    void Advance(float seconds) {
        const Graph::State& clip = Current();
        time += std::max(0.0f, seconds * Speed(clip));
        if (clip.loop && time >= clip.length) {
            if (!FireCues()) return;
            time = std::fmod(time, clip.length);
            nextCue = 0;
            lapped = true;
        }
        // Events come first at the end of a clip, where a track may hide the animator itself.
        if (settled || !FireCues() || !Pose()) return;
        settled = !clip.loop && time >= clip.length;
    }

    std::shared_ptr<const Graph> graph;
    std::vector<Puppet> puppets;
    std::vector<Binding> bindings;
    // By track of the current state: the key after the time of the last pose.
    std::vector<std::size_t> cursors;
    int state = 0;
    float time = 0;
    std::size_t nextCue = 0;
    bool lapped = false;
    // The last pose has been written, and nothing is left to do in this state.
    bool settled = false;
    // Settled, and no transition applied to the parameters as they are.
    bool quiet = false;
    // The ways out have not been looked at since the state or a parameter they read changed.
    bool unseen = true;
    // Whether the clip had reached its end at the last look.
    bool sawEnd = false;
    int epoch = 0;
};

REGISTER(Animator);
static_assert(Graph::kNone == -1, "the setter in the header passes an unknown parameter by as -1");

Animator::Animator() = default;
Animator::~Animator() = default;

Animator::Playback* Animator::Bind() const {
    playback = std::make_unique<Playback>(controller.graph, GetObject());
    parameters = playback.get();
    return playback.get();
}

void Animator::Check() const {
    if (controller) Playback(controller.graph, GetObject());
}

int Animator::ParameterIndex(std::string_view name) const {
    return controller ? controller.graph->FindParameter(name) : Graph::kNone;
}

void Animator::SetFloat(std::string_view name, float value) {
    SetFloatAt(ParameterIndex(name), value);
}

void Animator::SetChangedFloatAt(int parameter, float value) {
    Bound()->Change(parameter, value);
    KeepIdleWhileQuiet();
}

float Animator::GetFloat(std::string_view name) const {
    const int parameter = ParameterIndex(name);
    return parameter != Graph::kNone ? Bound()->values[parameter] : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return ParameterIndex(name) != Graph::kNone;
}

void Animator::Play(std::string_view stateName) {
    const int index = controller ? controller.graph->FindState(stateName) : Graph::kNone;
    if (index == Graph::kNone)
        return Log::Error(fmt::format("{} has no animation state \"{}\"", GetObject().Path(), stateName));
    Bound()->Enter(index);
    KeepIdleWhileQuiet();
}

std::string_view Animator::CurrentState() const {
    return controller ? std::string_view(Bound()->Current().name) : std::string_view();
}

float Animator::NormalizedTime() const {
    return controller && Bound()->Current().length > 0 ? playback->time / playback->Current().length : 1;
}

void Animator::SetController(const AnimatorController& value) {
    // The value may be this animator's own, which an exchange would empty before comparing.
    if (controller != value) {
        controller = value;
        return Rebind();
    }
    if (playback) playback->Reset();
    KeepIdleWhileQuiet();
}

void Animator::Rebind() {
    if (!playback) return;
    ++playback->epoch;
    for (Puppet& puppet : playback->puppets)
        if (puppet.object && puppet.shift != Vec2(0)) puppet.Shift(Vec2(0));
    parameters = nullptr;
    // A step of it may be running: then it goes once the step is over.
    if (stepping == 0)
        playback.reset();
    else
        retired.push_back(std::move(playback));
    KeepIdleWhileQuiet();
}

void Animator::Step(void (*body)(Playback& running, float seconds), float seconds) {
    struct Depth {
        explicit Depth(Animator& self) : self(self) { ++self.stepping; }
        ~Depth() {
            if (--self.stepping == 0) self.retired.clear();
        }
        Animator& self;
    } depth(*this);
    body(*playback, seconds);
}

void Animator::OnEnable() {
    // Otherwise an object shown late in a frame would be drawn once in its old pose.
    if (Bound()) Step([](Playback& running, float) { running.Pose(); }, 0);
}

void Animator::OnDisable() {
    if (playback && !IsActiveInHierarchy()) playback->Reset();
    KeepIdleWhileQuiet();
}

void Animator::KeepIdleWhileQuiet() {
    SetIdle(playback && playback->quiet);
}

void Animator::OnAnimate() {
    // A quiet animator has nothing to do. It keeps its place in the step all the same, so that one
    // stirred by another's event in mid-step takes its turn when it always did.
    const Playback* const running = Bound();
    if (!running || running->quiet) return;
    Step(
        [](Playback& running, float seconds) {
            running.TakeTransition();
            running.Advance(seconds);
        },
        speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()));
    KeepIdleWhileQuiet();
}

}  // namespace engine
