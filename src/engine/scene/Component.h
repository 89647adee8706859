#pragma once

#include <string>

#include "engine/content/Describe.h"
#include "engine/tasks/Task.h"

namespace engine {

class CircleCollider;
class Object;

// A piece of behaviour on a scene object. The engine calls the `On...` handlers, which subclasses
// override; all objects of a scene or copy exist, with their references wired, before the first.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object; }
    // The object's name.
    const std::string& Name() const;

    // The component's own switch: a disabled one gets no steps, but its tasks and delayed calls go on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }

    // The object's own active flag.
    void Show();
    void Hide();
    void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;

    // Defined in Object.h.
    template <class T>
    Ref<T> GetComponent() const;

    // Runs the task to its first wait. It ends when the object is hidden or destroyed; on a hidden
    // object it never starts. The handle is empty if the task is already over.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // A delayed call runs in a later frame, hidden or not, and dies with the component. Calls that
    // fall due together run in the order they were made.
    void CallAfter(float seconds, auto callee) { Schedule(seconds, Bind(std::move(callee))); }
    void CancelCall(auto method) { Unschedule(Bind(method)); }
    bool IsCallPending(auto method) { return IsScheduled(Bind(method)); }
    void CancelCalls();

    // Components with a lower order are created and stepped first; equals go by when they were enabled.
    virtual int Order() const { return 0; }

    static constexpr void Describe(auto& d) {
        FIELD(d, "enabled", &Component::enabled);
        OPERATION(d, "SetEnabled", &Component::SetEnabled);
    }

protected:
    // The first time the object is active in the scene, whether or not the component is enabled.
    virtual void OnCreate() {}
    // Inside the call that makes the component active and enabled, every time.
    virtual void OnEnable() {}
    // Once, before the first step.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // The object's rectangle changed size.
    virtual void OnRectChanged() {}
    // A child was added, removed, moved in the order, shown, hidden or resized.
    virtual void OnChildrenChanged() {}

    // A collider began or ceased to overlap a trigger on this object.
    virtual void OnTriggerEnter(CircleCollider& /*other*/) {}
    virtual void OnTriggerExit(CircleCollider& /*other*/) {}

    // For a component whose animation step has nothing to do: it is left out of the step until it wakes.
    void RestFromAnimating();
    void WakeToAnimate();
    // For one whose steps have nothing to do for now, but which must take its turn where it always did once they
    // have: the steps pass it by, and it keeps its place among them.
    void SetIdle(bool value) {
        idle = value;
        SettleStepping();
    }

private:
    friend class Copier;
    friend class Graphic;
    friend class Object;
    friend class Physics;
    friend class SceneBuilder;
    friend class World;

    enum Phase { kFixed, kUpdate, kAnimate, kLate, kPhaseCount };

    // The steps of a frame, in order. Overrides must not call these: reaching one tells the engine
    // that the component has no use for that step.
    virtual void OnFixedUpdate() { NoUseFor(kFixed); }
    virtual void OnUpdate() { NoUseFor(kUpdate); }
    virtual void OnAnimate() { NoUseFor(kAnimate); }
    virtual void OnLateUpdate() { NoUseFor(kLate); }
    void NoUseFor(Phase phase);

    template <class Method, class Class>
    Action<> Bind(Method Class::*method) {
        return Action<>(static_cast<Class*>(this), method);
    }
    template <class Function>
    Action<> Bind(Function function) {
        return Action<>(static_cast<const Tracked*>(this), std::move(function));
    }
    void Schedule(float seconds, Action<> call);
    void Unschedule(const Action<>& call);
    bool IsScheduled(const Action<>& call) const;

    void Create();
    void Refresh();
    void SettleStepping() { stepping = live && started && !idle; }

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
    bool hostsTasks = false;
    bool resting = false;
    bool idle = false;
    // A graphic in its object's list of what is drawn, which counts in the object's tree while it is live.
    bool listedGraphic = false;
    // Live, started and not idle: what the steps ask of each member, read in one.
    bool stepping = false;
    bool unused[kPhaseCount] = {};
    bool listed[kPhaseCount] = {};
};

}  // namespace engine
