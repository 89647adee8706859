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

    void RunFixedUpdates() { Run(Component::kFixed, &Component::OnFixedUpdate); }
    void RunUpdates() { Run(Component::kUpdate, &Component::OnUpdate); }
    void RunAnimations() { Run(Component::kAnimate, &Component::OnAnimate); }
    void RunLateUpdates() { Run(Component::kLate, &Component::OnLateUpdate); }
    void SendPause(bool paused) const;
    void SendFocus(bool focused) const;
    void SendQuit() const;

    // Carries out the deferred destructions and frees the memory of everything destroyed.
    void FinishFrame();
    void DestroyScenes();

    std::shared_ptr<const SceneLoad> RequestScene(std::string_view name, bool additive, int framesToWait);
    void AdvanceSceneLoads();
    bool IsLoaded(std::string_view name) const;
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
    };
    struct SceneRequest {
        std::string name;
        bool additive;
        int framesToWait;
        std::shared_ptr<SceneLoad> status;
    };

    void Enlist(Component& component);
    void Enlist(Component& component, Component::Phase phase);
    void StartNewcomers();
    void Run(Component::Phase phase, void (Component::*step)());
    void Broadcast(const std::function<void(Component&)>& send) const;
    void Destroy(Object& object);
    void ForgetDestroyed();
    static void EndLives(Object& object);
    void DestroyChildren(Object& root);
    void OpenScene(const SceneRequest& request);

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
    std::vector<std::string> loadedScenes;
    std::string activeScene;
};

}  // namespace engine
