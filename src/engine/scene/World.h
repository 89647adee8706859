#pragma once

#include <deque>

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"

namespace engine {

// Owns every object: those of the loaded scenes, those kept across scenes and the templates. It calls
// the components' steps, carries out destruction and changes scenes.
class World {
public:
    World();
    ~World();

    // The invisible parents of all top-level objects.
    Object& SceneRoot() const { return *sceneRoot; }
    Object& KeptRoot() const { return *keptRoot; }
    // Never active, so that nothing under it is ever created.
    Object& TemplateRoot() const { return *templateRoot; }

    void VisitComponents(const std::function<void(Component&)>& each) const;
    std::size_t ObjectCount() const;

    void RunFixedUpdates();
    void RunUpdates();
    void RunAnimations();
    void RunLateUpdates();
    void SendPause(bool paused) const;
    void SendFocus(bool focused) const;
    void SendQuit() const;

    // Carries out the deferred destructions and frees the memory of everything destroyed.
    void FinishFrame();
    void DestroyScenes();

    // The scene opens after `framesToWait` frames, or once `longestWait` seconds of frames have passed if that
    // comes first, and is built in the first of the frames that it waits.
    std::shared_ptr<const SceneLoad> RequestScene(std::string_view name, bool additive, int framesToWait,
                                                  double longestWait = 0);
    // Builds the scene, hidden, in a coming frame in which no other scene opens, so that a later request for it only
    // has to open it. What is still unused when another scene opens in place of the others is let go.
    void PrepareScene(std::string_view name);
    void AdvanceSceneLoads();
    bool IsLoaded(std::string_view name) const;
    // The scene is built, hidden, ahead of its opening (or its build failed, which the opening reports).
    bool IsBuiltAhead(std::string_view name) const;
    const std::string& ActiveScene() const { return activeScene; }

    Event<std::string> onSceneLoaded;

private:
    friend class Component;
    friend class Object;
    friend class SceneBuilder;

    // Plain pointers, which stay good because the lists forget the destroyed before their memory is freed.
    struct Stepped {
        Component* component;
        int order;
    };
    struct StepList {
        std::vector<Stepped> members;
        std::vector<Stepped> newcomers;
        // Set when a member may have come to need leaving the list, so that a run with no such member need not
        // sift it: a member that goes out of use, rests, is disabled, hidden or destroyed sets it.
        bool mayThin = false;
    };
    struct SceneRequest {
        std::string name;
        bool additive;
        int framesToWait;
        double dueAt;
        std::shared_ptr<SceneLoad> status;
        // Built ahead, hidden among the templates, while the scene before it still shows.
        Ref<Object> built;
        bool buildFailed = false;
    };

    void Enlist(Component& component);
    void Enlist(Component& component, Component::Phase phase);
    void StartNewcomers();
    template <Component::Phase phase, void (Component::*step)()>
    void Run();
    template <void (Component::*step)()>
    static void Step(const std::vector<Stepped>& members, std::size_t& next);
    // The component may no longer belong in the list of that phase, or of any.
    void MayThin(Component::Phase phase) { steps[phase].mayThin = true; }
    void MayThin();
    static bool Leaves(const Component& component, Component::Phase phase);
    void Broadcast(const std::function<void(Component&)>& send) const;
    void Destroy(Object& object);
    void ForgetDestroyed();
    static void EndLives(Object& object);
    void DestroyChildren(Object& root);
    void OpenScene(const SceneRequest& request);
    void BuildPrepared();
    void DropPrepared();

    std::unique_ptr<Object> sceneRoot;
    std::unique_ptr<Object> keptRoot;
    std::unique_ptr<Object> templateRoot;
    std::array<StepList, Component::kPhaseCount> steps;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    // Used as a stack by nested activations.
    std::vector<Ref<Component>> activating;

    std::deque<SceneRequest> requests;
    struct Prepared {
        std::string name;
        Ref<Object> built;
        bool buildFailed = false;
    };
    std::vector<Prepared> prepared;
    std::vector<std::string> loadedScenes;
    std::string activeScene;
};

}  // namespace engine
