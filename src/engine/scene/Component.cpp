/*
 * Passes questions of activity to the owning object and tasks and delayed calls to the engine's
 * scheduler, and keeps the component's live state true. SetEnabled and the object's activation
 * both end in Refresh, which creates the component once, settles live and the world's step lists,
 * then calls the handler. Tasks follow the object's activity alone, so disabling a component
 * leaves them running.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

REGISTER(Component);

const std::string& Component::Name() const {
    return object->Name();
}
void Component::Show() {
    object->SetActive(true);
}
void Component::Hide() {
    object->SetActive(false);
}
void Component::SetActive(bool active) {
    object->SetActive(active);
}
bool Component::IsActiveSelf() const {
    return object->IsActiveSelf();
}
bool Component::IsActiveInHierarchy() const {
    return object->IsActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

TaskHandle Component::StartTask(Task task) {
    if (!IsActiveInHierarchy()) return {};
    // Set before Start, which runs the task to its first wait: if the task hides its own object
    // there, StopAllTasks must not skip the scheduler.
    hostsTasks = true;
    return Engine::Current().GetScheduler().Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    if (std::exchange(hostsTasks, false)) Engine::Current().GetScheduler().StopAll(*this);
}

void Component::Schedule(float seconds, Action<> call) {
    Engine::Current().GetScheduler().Schedule(seconds, std::move(call));
}

void Component::Unschedule(const Action<>& call) {
    Engine::Current().GetScheduler().Cancel([&](const Action<>& each) { return each == call; });
}

bool Component::IsScheduled(const Action<>& call) const {
    return Engine::Current().GetScheduler().IsScheduled(call);
}

void Component::CancelCalls() {
    Engine::Current().GetScheduler().Cancel([this](const Action<>& each) { return each.Owner() == this; });
}

void Component::Create() {
    // The flag goes up before OnCreate, so a handler that leads back here does not run it twice.
    if (std::exchange(created, true)) return;
    Log::Guarded([this] { OnCreate(); });
}

void Component::NoUseFor(Phase phase) {
    unused[phase] = true;
    Engine::Current().GetWorld().MayThin(phase);
}

void Component::RestFromAnimating() {
    if (!std::exchange(resting, true)) Engine::Current().GetWorld().MayThin(kAnimate);
}

void Component::WakeToAnimate() {
    // One that is not live only drops the flag; Refresh enlists it when it goes live.
    if (std::exchange(resting, false) && live) Engine::Current().GetWorld().Enlist(*this, kAnimate);
}

void Component::Refresh() {
    if (IsActiveInHierarchy())
        Create();
    else
        StopAllTasks();

    // The creation handler may have hidden the object or disabled the component.
    const bool shouldLive = enabled && IsActiveInHierarchy();
    if (shouldLive == live) return;
    live = shouldLive;
    if (listedGraphic) object->CountDrawn(live ? 1 : -1);
    SettleStepping();
    if (live)
        Engine::Current().GetWorld().Enlist(*this);
    else
        Engine::Current().GetWorld().MayThin();
    // Live is settled by now, so an OnEnable that disables its component re-enters Refresh and
    // gets its OnDisable at once.
    Log::Guarded([this] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
