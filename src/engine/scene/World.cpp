#include "engine/scene/World.h"

#include "engine/Engine.h"
#include "engine/EngineSettings.h"
#include "engine/content/ContentLibrary.h"

namespace engine {
namespace {

std::size_t CountBelow(const Object& object) {
    std::size_t count = object.Children().size();
    for (const Object* child : object.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

World::World()
    : sceneRoot(new Object("", nullptr)), keptRoot(new Object("", nullptr)), templateRoot(new Object("", nullptr)) {
    sceneRoot->activeInHierarchy = true;
    keptRoot->activeInHierarchy = true;
}

World::~World() = default;

void World::VisitComponents(const std::function<void(Component&)>& each) const {
    sceneRoot->VisitComponents(each);
    keptRoot->VisitComponents(each);
}

std::size_t World::ObjectCount() const {
    return CountBelow(*sceneRoot) + CountBelow(*keptRoot) + CountBelow(*templateRoot);
}

void World::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) Enlist(component, Component::Phase(phase));
}

void World::Enlist(Component& component, Component::Phase phase) {
    if (component.unused[phase] || std::exchange(component.listed[phase], true)) return;
    steps[phase].newcomers.push_back({&component, component.Order()});
}

void World::StartNewcomers() {
    // Start handlers add to the list.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        component->SettleStepping();
        Log::Guarded([&] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::MayThin() {
    for (StepList& list : steps) list.mayThin = true;
}

bool World::Leaves(const Component& component, Component::Phase phase) {
    return !component.live || component.unused[phase] || (phase == Component::kAnimate && component.resting);
}

// Out of line, so that nothing in it lies inside the guard's own try. Leaves `next` past the member that failed.
template <void (Component::*step)()>
[[gnu::noinline]] void World::Step(const std::vector<Stepped>& members, std::size_t& next) {
    while (next < members.size()) {
        Component* component = members[next++].component;
        if (component && component->stepping) (component->*step)();
    }
}

template <Component::Phase phase, void (Component::*step)()>
void World::Run() {
    StartNewcomers();
    auto& [members, newcomers, mayThin] = steps[phase];
    for (Stepped& newcomer : newcomers) {
        Component* component = newcomer.component;
        if (!component) continue;
        // One that left its use between being enlisted and joining the list goes at the sifting below.
        if (Leaves(*component, phase)) mayThin = true;
        const auto place = algo::UpperBound(members, newcomer.order, {}, &Stepped::order);
        members.insert(place, newcomer);
    }
    newcomers.clear();

    // One net for the whole run, which goes on after a member that fails: in the browser each guarded call is a
    // round trip through the page's script.
    // The browser's compiler does not capture a structured binding.
    const std::vector<Stepped>& stepped = members;
    for (std::size_t next = 0; next < stepped.size();) Log::Guarded([&] { Step<step>(stepped, next); });
    // Whatever could have made a member leave since the last sifting set the mark, so without it there is none.
    if (!std::exchange(mayThin, false)) return;
    std::erase_if(members, [](const Stepped& member) {
        Component* component = member.component;
        if (!component) return true;
        if (!Leaves(*component, phase)) return false;
        component->listed[phase] = false;
        return true;
    });
}

void World::RunFixedUpdates() {
    Run<Component::kFixed, &Component::OnFixedUpdate>();
}

void World::RunUpdates() {
    Run<Component::kUpdate, &Component::OnUpdate>();
}

void World::RunAnimations() {
    Run<Component::kAnimate, &Component::OnAnimate>();
}

void World::RunLateUpdates() {
    Run<Component::kLate, &Component::OnLateUpdate>();
}

void World::ForgetDestroyed() {
    // Emptied in place rather than erased, as a list may be in the middle of its run.
    for (StepList& phase : steps) {
        phase.mayThin = true;
        for (std::vector<Stepped>* list : {&phase.members, &phase.newcomers})
            for (Stepped& each : *list)
                if (each.component && each.component->IsDestroyed()) each.component = nullptr;
    }
}

void World::Broadcast(const std::function<void(Component&)>& send) const {
    std::vector<Ref<Component>> receivers;
    VisitComponents([&](Component& component) {
        if (component.created && component.IsActiveInHierarchy()) receivers.emplace_back(&component);
    });
    algo::StableSort(receivers, {}, [](const Ref<Component>& each) { return each->Order(); });
    for (Component* receiver : receivers)
        if (receiver) Log::Guarded([&] { send(*receiver); });
}

void World::SendPause(bool paused) const {
    Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void World::SendFocus(bool focused) const {
    Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::SendQuit() const {
    Broadcast([](Component& component) { component.OnAppQuit(); });
}

void World::Destroy(Object& object) {
    if (object.IsDestroyed() || std::exchange(object.dying, true)) return;
    object.RefreshActive();
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>())
        if (component && std::exchange(component->created, false)) Log::Guarded([&] { component->OnDestroy(); });
    // One of those handlers may have destroyed an ancestor, which then took this tree with it.
    if (object.IsDestroyed()) return;
    object.Unlink();
    EndLives(object);
    graveyard.emplace_back(&object);
}

void World::EndLives(Object& object) {
    for (const auto& component : object.components) component->EndLife();
    for (Object* child : object.children) EndLives(*child);
    object.EndLife();
}

void World::FinishFrame() {
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (Object* object = doomed[i]) Destroy(*object);
    doomed.clear();
    if (graveyard.empty()) return;
    ForgetDestroyed();
    graveyard.clear();
}

void World::DestroyChildren(Object& root) {
    // As one tree, so that every destroy handler still finds the rest of its scene.
    while (!root.children.empty()) {
        Object& bundle = *new Object("", nullptr);
        bundle.children = std::exchange(root.children, {&bundle});
        bundle.parent = &root;
        bundle.activeInHierarchy = root.activeInHierarchy;
        for (Object* child : bundle.children) {
            child->parent = &bundle;
            bundle.drawnGraphics += child->drawnGraphics;
        }
        Destroy(bundle);
    }
}

void World::DestroyScenes() {
    DestroyChildren(*sceneRoot);
    DestroyChildren(*keptRoot);
    for (const SceneRequest& request : requests)
        if (request.built) Destroy(*request.built);
    requests.clear();
    DropPrepared();
    FinishFrame();
}

void World::PrepareScene(std::string_view name) {
    const auto& scenes = Engine::Current().Settings().scenes;
    if (algo::Find(scenes, name) == scenes.end())
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    const auto asked = [&](const auto& each) { return each.name == name; };
    if (algo::AnyOf(prepared, asked) || algo::AnyOf(requests, asked)) return;
    prepared.push_back({std::string(name)});
}

void World::BuildPrepared() {
    for (Prepared& each : prepared) {
        if (each.built || each.buildFailed) continue;
        // As with a request's own build, a failure is left to the opening, which reports it.
        try {
            each.built = &Engine::Current().GetContent().Build("scenes/" + each.name);
        } catch (const std::exception&) {
            each.buildFailed = true;
        }
        return;
    }
}

void World::DropPrepared() {
    for (const Prepared& each : prepared)
        if (each.built) Destroy(*each.built);
    prepared.clear();
}

std::shared_ptr<const SceneLoad> World::RequestScene(std::string_view name, bool additive, int framesToWait,
                                                     double longestWait) {
    const auto& scenes = Engine::Current().Settings().scenes;
    if (algo::Find(scenes, name) == scenes.end())
        throw std::invalid_argument(fmt::format("there is no scene \"{}\"", name));
    const double dueAt = longestWait > 0 ? Engine::Current().clock.wallNow + longestWait : 0;
    requests.push_back({std::string(name), additive, framesToWait, dueAt, std::make_shared<SceneLoad>()});
    SceneRequest& request = requests.back();
    const auto ahead = algo::FindIf(prepared, [&](const Prepared& each) { return each.name == name; });
    if (ahead != prepared.end()) {
        request.built = ahead->built;
        request.buildFailed = ahead->buildFailed;
        prepared.erase(ahead);
    }
    return request.status;
}

void World::AdvanceSceneLoads() {
    if (requests.empty()) return BuildPrepared();
    SceneRequest& next = requests.front();
    // Slow frames count in full, so that a slow device is not kept waiting longer than a quick one.
    const bool due = next.dueAt > 0 && Engine::Current().clock.wallNow >= next.dueAt;
    if (next.framesToWait > 0 && !due) {
        next.status->progress += (1 - next.status->progress) / static_cast<float>(1 + next.framesToWait--);
        // The long frame of building falls among those that the scene waits, and the frame that opens it only
        // starts what is built. A build that fails is left to the opening, which reports it as it always has.
        if (!next.built && !next.buildFailed) {
            try {
                next.built = &Engine::Current().GetContent().Build("scenes/" + next.name);
            } catch (const std::exception&) {
                next.buildFailed = true;
            }
        }
        return;
    }
    const SceneRequest request = std::move(next);
    requests.pop_front();
    OpenScene(request);
}

void World::OpenScene(const SceneRequest& request) {
    if (!request.additive) {
        DestroyChildren(*sceneRoot);
        DropPrepared();
        FinishFrame();
        loadedScenes.clear();
        activeScene = request.name;
        Engine::Current().clock.sceneLoadedAt = Engine::Current().clock.now;
    }
    loadedScenes.push_back(request.name);

    Object& built = request.built ? *request.built : Engine::Current().GetContent().Build("scenes/" + request.name);
    // Nothing among the templates is drawn, so there is no tally of drawn graphics to move with the objects.
    for (Object* child : std::exchange(built.children, {})) {
        child->parent = sceneRoot.get();
        sceneRoot->children.push_back(child);
    }
    Destroy(built);
    Object::RefreshActive(sceneRoot->children);

    *request.status = {1, true};
    onSceneLoaded.Invoke(request.name);
}

bool World::IsBuiltAhead(std::string_view name) const {
    const auto done = [&](const auto& each) { return each.name == name && (each.built || each.buildFailed); };
    return algo::AnyOf(prepared, done) || algo::AnyOf(requests, done);
}

bool World::IsLoaded(std::string_view name) const {
    return algo::Find(loadedScenes, name) != loadedScenes.end() ||
           algo::AnyOf(requests, [&](const SceneRequest& each) { return each.additive && each.name == name; });
}

}  // namespace engine
