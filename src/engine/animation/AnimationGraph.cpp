/*
 * Turns a controller written in content into an AnimationGraph, checking it on the way, and keeps
 * the graphs it has read so that animators can share them. ReadContent finds the controller's node
 * and hands one not met before to a GraphReader. The reader takes parameters, then states, then
 * transitions, because later parts look up names from earlier ones and store them as indexes. A
 * last pass lists, for each state, the transitions that can leave it and the parameters they read,
 * which is what playback goes by. The graph points into the content nodes, so these must stay
 * alive while playbacks are built from it.
 */
#include "engine/animation/AnimationGraph.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

using Graph = AnimationGraph;

// Controllers that have been read, by where they are written.
struct KnownGraphs {
    // The node's address is the key, so equal controllers written in two places make two graphs.
    std::map<const ContentNode*, std::shared_ptr<const Graph>> byNode;
};

// Among equal names the first wins, and a later one cannot be reached by name.
int IndexOf(const auto& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return Graph::kNone;
}

// Optional keys are looked up with Find, so without this check a misspelt one would be ignored in
// silence.
void AllowOnly(const ContentNode& node, std::initializer_list<std::string_view> keys) {
    for (const ContentNode& member : node.Map())
        if (algo::Find(keys, member.key) == keys.end()) member.Fail(fmt::format("unknown key \"{}\"", member.key));
}

// Lets content write "from: idle" as well as "from: [idle, run]". A missing node gives an empty
// span. The span views the node itself or its children and owns nothing.
std::span<const ContentNode> OneOrMany(const ContentNode* node) {
    if (!node) return {};
    return node->IsScalar() ? std::span(node, 1) : std::span(node->List());
}

float ReadNumberOrFlag(const ContentNode& node) {
    if (node.Scalar() == "true" || node.text == "false") return node.text == "true" ? 1 : 0;
    return node.As<float>();
}

class GraphReader {
public:
    Graph Read(const ContentNode& node) {
        AllowOnly(node, {"parameters", "states", "transitions"});
        if (const ContentNode* parameters = node.Find("parameters")) {
            for (const ContentNode& each : parameters->Map()) {
                const bool isTrigger = each.Scalar() == "trigger";
                graph.parameters.push_back({each.key, isTrigger, isTrigger ? 0 : ReadNumberOrFlag(each)});
            }
        }
        const ContentNode* states = node.Find("states");
        if (!states || states->Map().empty()) node.Fail("a controller needs states");
        // All states get their names before any is read, so that "next" can name a state further
        // down. The list does not grow after this, which keeps the references given to ReadState
        // valid.
        for (const ContentNode& each : states->children) graph.states.push_back({each.key});
        for (std::size_t i = 0; i < graph.states.size(); ++i) ReadState(states->children[i], graph.states[i]);
        for (const ContentNode& each : OneOrMany(node.Find("transitions"))) ReadTransition(each);
        FindWaysOut();
        // A member is not moved on return by itself. The move leaves this reader without its
        // graph, so each reader serves for one Read.
        return std::move(graph);
    }

private:
    int StateNamedBy(const ContentNode& node) const {
        const int index = graph.FindState(node.Scalar());
        if (index == Graph::kNone) node.Fail(fmt::format("there is no state \"{}\"", node.text));
        return index;
    }

    void ReadState(const ContentNode& node, Graph::State& state) {
        AllowOnly(node, {"length", "loop", "speed", "next", "tracks", "events"});
        if (const ContentNode* tracks = node.Find("tracks")) {
            for (const ContentNode& each : tracks->Map()) {
                state.tracks.push_back(ReadTrack(each));
                // The last key is the latest because times rise, and ReadTrack returns at least
                // one key. A lone value sits at time 0 and adds no length.
                state.length = std::max(state.length, state.tracks.back().keys.back().time);
            }
        }
        for (const ContentNode& each : OneOrMany(node.Find("events"))) {
            if (each.List().size() != 2) each.Fail("an event is [time, binding]");
            // The binding's index is the list's size before the push on the next line, so the two
            // must keep this order.
            state.cues.push_back({each.children[0].As<float>(), static_cast<int>(graph.bindings.size())});
            graph.bindings.push_back(&each.children[1]);
            state.length = std::max(state.length, state.cues.back().time);
        }
        // Playback walks the cues with one cursor and stops at the first that is still to come, so
        // they must be in order of time. Events at the same time fire as written.
        algo::StableSort(state.cues, {}, &Graph::Cue::time);

        // A written length replaces the one derived above. It may cut tracks short, but not
        // events: with an event at 1.2, a length of 1 fails, since a clip that has settled fires
        // no more cues.
        if (const ContentNode* length = node.Find("length")) state.length = length->As<float>();
        if (!state.cues.empty() && state.cues.back().time > state.length)
            node.Fail("an event lies beyond the clip's length");
        // Read after the length is final: a looping clip wraps its time with fmod, which gives NaN
        // for a length of 0.
        if (const ContentNode* loop = node.Find("loop")) state.loop = loop->As<bool>() && state.length > 0;
        if (const ContentNode* next = node.Find("next")) state.next = StateNamedBy(*next);
        if (const ContentNode* speed = node.Find("speed")) {
            // A parameter's name is tried first, and only text that names none is read as a
            // number.
            state.speedParameter = graph.FindParameter(speed->Scalar());
            if (state.speedParameter == Graph::kNone) state.speed = speed->As<float>();
        }
    }

    // Tracks on the same path share one target, and the first mention settles whether it is
    // optional. "Glow?" becomes the path "Glow", which may be missing from the animator's tree.
    int TargetFor(std::string path, const ContentNode& place) {
        const bool isOptional = path.ends_with('?');
        if (isOptional) path.pop_back();
        const auto known = algo::Find(graph.targets, path, &Graph::Target::path);
        // Taken before the push, which would invalidate the iterator. For a new path it equals the
        // old size, the very place that the push fills.
        const auto index = static_cast<int>(known - graph.targets.begin());
        if (known == graph.targets.end()) graph.targets.push_back({std::move(path), isOptional, &place});
        return index;
    }

    Graph::Track ReadTrack(const ContentNode& node) {
        // The last dot parts path from property, so a path may hold dots itself. Without a dot,
        // npos + 1 wraps to 0 and the whole key is the property, on the animator's own object.
        const auto dot = node.key.rfind('.');
        Graph::Track track;
        track.target = TargetFor(dot == std::string::npos ? "" : node.key.substr(0, dot), node);
        track.property = node.WithText(node.key.substr(dot + 1)).As<AnimatedProperty>();
        // Only a list whose first item is a list holds keys: [10, 20] is one fixed position, while
        // [[0, 1], [0.5, 2]] is two keys.
        if (!node.IsList() || node.children.empty() || !node.children.front().IsList()) {
            track.keys.push_back(ReadKeyValue(node, track.property));
            return track;
        }
        for (const ContentNode& each : node.children) {
            const auto& parts = each.List();
            if (parts.size() != 2 && parts.size() != 3) each.Fail("a key is [time, value] or [time, value, ease]");
            Graph::Key key = ReadKeyValue(parts[1], track.property);
            key.time = parts[0].As<float>();
            // Replaces the ease that ReadKeyValue chose. It shapes the stretch that leads up to
            // this key, not the one after it.
            if (parts.size() == 3) key.ease = parts[2].As<Ease>();
            // Sampling counts on their order; numbers in content are finite.
            if (!track.keys.empty() && key.time < track.keys.back().time) each.Fail("the keys' times must rise");
            // Equal times are allowed and make a jump: with [0.5, 0] and [0.5, 1], KeyAfter passes
            // both at 0.5 and the value is 1.
            track.keys.push_back(key);
        }
        return track;
    }

    static Graph::Key ReadKeyValue(const ContentNode& node, AnimatedProperty property) {
        using enum AnimatedProperty;
        switch (property) {
            case position:
            case offset:
            case scale:
            case size: return {.value = glm::vec4(node.As<Vec2>(), 0, 0)};
            case color: {
                const auto shade = node.As<Color>();
                return {.value = {shade.r, shade.g, shade.b, shade.a}};
            }
            case sprite: return {.sprite = node.As<Sprite>(), .ease = Ease::Step};
            case active:
            case blocksTouches:
            // Puppet::Set takes whatever is not 0 as true, so a linear blend from 0 to 1 would
            // switch the flag on just after the first key instead of at the second.
            case interactable: return {.value = glm::vec4(ReadNumberOrFlag(node)), .ease = Ease::Step};
            default: return {.value = glm::vec4(node.As<float>())};
        }
    }

    // "grounded" holds when the parameter is not 0, "not grounded" when it is 0, and "speed > 0.5"
    // compares. Words are split at spaces, so "speed>0.5" would be looked up as one parameter
    // name.
    Graph::Condition ReadCondition(const ContentNode& node) const {
        using Test = Graph::Condition::Test;
        std::string name, relation, operand;
        std::istringstream(node.Scalar()) >> name >> relation >> operand;
        Graph::Condition condition;
        if (name == "not") {
            name = relation;
            condition.test = Test::Equal;
        } else if (!relation.empty()) {
            const OrderedMap<std::string_view, Test> tests{
                {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
            if (!tests.Contains(relation)) node.Fail(fmt::format("\"{}\" is not a comparison", relation));
            condition.test = tests.At(relation);
            condition.value = ReadNumberOrFlag(node.WithText(operand));
        }
        condition.parameter = graph.FindParameter(name);
        if (condition.parameter == Graph::kNone) node.Fail(fmt::format("there is no parameter \"{}\"", name));
        return condition;
    }

    void ReadTransition(const ContentNode& node) {
        AllowOnly(node, {"from", "to", "when", "atEnd"});
        if (!node.Find("to")) node.Fail("a transition needs \"to\"");
        Graph::Transition& transition = graph.transitions.emplace_back();
        transition.to = StateNamedBy(*node.Find("to"));
        for (const ContentNode& each : OneOrMany(node.Find("from"))) transition.from.push_back(StateNamedBy(each));
        for (const ContentNode& each : OneOrMany(node.Find("when"))) {
            transition.conditions.push_back(ReadCondition(each));
            // One trigger among the conditions is enough. FindWaysOut relies on this flag.
            transition.takesTrigger |= graph.parameters[transition.conditions.back().parameter].isTrigger;
        }
        if (const ContentNode* atEnd = node.Find("atEnd")) transition.atEnd = atEnd->As<bool>();
    }

    // A transition from any state leaves only for another one, unless it takes a trigger.
    void FindWaysOut() {
        for (int state = 0; state < static_cast<int>(graph.states.size()); ++state) {
            Graph::State& here = graph.states[state];
            // Sized for all parameters even if no transition reads them, since playback indexes it
            // by parameter.
            here.watches.assign(graph.parameters.size(), false);
            for (int index = 0; index < static_cast<int>(graph.transitions.size()); ++index) {
                const Graph::Transition& transition = graph.transitions[index];
                // Without a trigger, a transition from any state back to this one could apply at
                // every step and keep restarting it. A trigger is set to 0 when taken, so it
                // restarts the state once. A state named in "from" may lead to itself either way.
                const bool leaves = transition.from.empty()
                                        ? transition.to != state || transition.takesTrigger
                                        : algo::Find(transition.from, state) != transition.from.end();
                if (!leaves) continue;
                // Indexes go in as written, and playback takes the first that applies, so the
                // order in content is the priority.
                here.leaving.push_back(index);
                for (const Graph::Condition& condition : transition.conditions)
                    here.watches[condition.parameter] = true;
            }
        }
    }

    Graph graph;
};

}  // namespace

Graph AnimationGraph::Read(const ContentNode& node) {
    return GraphReader().Read(node);
}
int AnimationGraph::FindParameter(std::string_view name) const {
    return IndexOf(parameters, name);
}
int AnimationGraph::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

void ReadContent(const ContentNode& node, AnimatorController& value) {
    // Clears what the value held before, so a null node means no controller.
    value = {};
    if (node.IsNull()) return;
    const ContentNode& source = node.IsScalar() ? Engine::Current().GetContent().FileNamedBy(node) : node;
    // A new entry starts out null, which marks it as not yet read. References into a std::map stay
    // valid when others are added.
    std::shared_ptr<const Graph>& known = AppLocal<KnownGraphs>().byNode[&source];
    if (!known) known = std::make_shared<Graph>(Graph::Read(source));
    value.graph = known;
}

}  // namespace engine
